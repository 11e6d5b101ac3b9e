// Qt's own texts (context menus, message box buttons) in the language of the user's locale.
#pragma once

class QLocale;

// Replaces the texts installed before with those of the first language of the locale's list
// that Qt has a translation for; with none, Qt's texts stay as they are built in. Returns
// whether a translation was installed.
bool InstallQtTranslations(const QLocale &locale);
