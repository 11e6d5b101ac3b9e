// The face Qt shows a font's family in, found with one search of fontconfig's instead of Qt's two,
// and whether a family is installed.
#pragma once

#include <QFont>
#include <QString>

// The family Qt shows the font in: the family itself where an installed face bears its name, else
// (an alias of fontconfig's, such as the desktop's "Sans Serif") the first family that Qt knows of
// fontconfig's faces sorted for it, asked for as Qt asks. Empty where there is none.
QString ShownFace(const QFont &font);

// Whether Qt knows an installed family of this name: looked up by name, not found in the list of
// every family, which Qt builds afresh at each call.
bool Installed(const QString &family);
