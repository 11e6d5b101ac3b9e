// The program's texts and Qt's own (context menus, message box buttons) in the user's language.
#pragma once

#include "help/HelpMessages.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks besides its own, Russian, by the names of their catalogues:
// a language, or a language and the country whose variant it is.
const QStringList ProgramTranslations = {
    QStringLiteral("en"), QStringLiteral("uk"), QStringLiteral("es"),    QStringLiteral("de"),
    QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("tr"),
    QStringLiteral("kk"), QStringLiteral("be"), QStringLiteral("zh_CN"), QStringLiteral("ar")};

// The catalogue for a language the user asks for ("pt-PT", "zh_TW", "de"): the one of the same
// language, since the program has one variant of each; empty where it has none.
QString TranslationFor(const QLocale &wanted);

// Chooses the first of the user's languages (most wanted first, as QLocale::uiLanguages lists
// them) that is Russian or that the program has a catalogue for, umbrett_LANG.qm in the
// subfolder "translations" of one of the folders; installs it, and Qt's own texts in the same
// language. Where the user's list names none of them the program stays Russian, and Qt's texts
// follow the first language of the list that Qt has. Returns the language chosen.
QLocale InstallTranslations(const QStringList &uiLanguages, const QStringList &folders);

// The language the program speaks, to write numbers as its readers do: "3,01", "3.01" or "٣٫٠١".
QLocale ProgramLocale();

// The name of the catalogue the program speaks ("pt_BR"), "ru" for its own texts.
QString ProgramLanguage();

// A whole number as the program's language writes it, without grouping: "1048576" or "١٠٤٨٥٧٦".
QString LocalNumber(qulonglong number);

// Replaces Qt's own texts installed before with those of the first language of the locale's
// list that Qt has a catalogue for; with none, Qt's texts stay as built in. Returns whether a
// catalogue was installed.
bool InstallQtTranslations(const QLocale &locale);

// A message of the help in the program's language, its %1, %2... still to be filled in.
QString Translated(const HelpMessage &message);
