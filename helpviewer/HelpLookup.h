// Where the help file, given by its bare name, is looked for.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program's own folder, then its installed data folder. Never the current folder: a file
// planted there must not stand in for the program's help.
QStringList HelpFolders();

// The path of the first folder's entry of that name, of whatever kind, or empty. Only a bare file
// name is looked for, and only in absolute folders.
QString FindHelpFile(const QString &name, const QStringList &folders);

QString HelpFileNotFound(const QString &name, const QStringList &folders);

// The name of the help file's translation into a language, by its catalogue's name:
// "Umbrett.pt_BR.hlp" for "Umbrett.hlp" in "pt_BR". Empty for Russian, the file's own language.
QString TranslatedHelpName(const QString &name, const QString &language);
