// InstallTranslations: the program's catalogue from its own folders, Qt's from Qt's folder.
#include "toolkit/Translations.h"
#include "toolkit/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Null while Qt speaks with its built-in texts; set only after a catalogue has loaded and been
// installed.
QTranslator *QtTexts = nullptr;      // owned by the application object once installed
QTranslator *ProgramTexts = nullptr; // likewise
// Chosen keeps the user's own country and ChosenCatalogue the variant that the program has: for
// "pt-PT" they are pt_PT and "pt_BR", so numbers follow the user and texts the catalogue.
QLocale Chosen(QLocale::Russian, QLocale::Russia);
QString ChosenCatalogue = QStringLiteral("ru");

// Takes the pointer by reference to null it, so that a second call does nothing and no deleted
// translator stays reachable through it.
void Remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// The catalogue of a language, from the first folder that has one; never from the current one.
QTranslator *Catalogue(const QString &language, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty() || QDir::isRelativePath(folder))
            continue;
        const QString file = QDir(folder).filePath(QStringLiteral("translations/umbrett_") +
                                                   language + QStringLiteral(".qm"));
        if (!QFileInfo(file).isFile())
            continue;
        // The application object is the parent, so it deletes a translator that is still installed
        // at exit.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file))
            return translator;
        // A file that does not load doesn't end the search: the next folder gets its turn.
        delete translator;
    }
    return nullptr;
}

} // namespace

QLocale InstallTranslations(const QStringList &uiLanguages, const QStringList &folders)
{
    // Goes first because the Russian paths below install no catalogue: the one from an earlier
    // call would otherwise keep translating.
    Remove(ProgramTexts);
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        // Russian is the language of the source texts, so it ends the search without a file: with
        // "ru", "en" the English catalogue is never looked for.
        if (wanted.language() == QLocale::Russian) {
            Chosen = QLocale(QLocale::Russian, QLocale::Russia);
            ChosenCatalogue = QStringLiteral("ru");
            InstallQtTranslations(Chosen);
            return Chosen;
        }
        const QString language = TranslationFor(wanted);
        if (language.isEmpty())
            continue;
        // A language of the table whose file is in none of the folders is passed over, and the
        // user's next one is tried.
        if (QTranslator *catalogue = Catalogue(language, folders)) {
            QCoreApplication::installTranslator(catalogue);
            ProgramTexts = catalogue;
            Chosen = wanted;
            ChosenCatalogue = language;
            // Goes by the catalogue's language, not the user's variant, so that Qt's buttons match
            // the program's texts.
            InstallQtTranslations(QLocale(language));
            return Chosen;
        }
    }
    Chosen = QLocale(QLocale::Russian, QLocale::Russia);
    ChosenCatalogue = QStringLiteral("ru");
    // The user asked for no language the program has: Qt's texts go by the user's list.
    Remove(QtTexts);
    for (const QString &name : uiLanguages)
        if (QLocale(name).language() != QLocale::C && InstallQtTranslations(QLocale(name)))
            break;
    return Chosen;
}

QString TranslationFor(const QLocale &wanted)
{
    // QLocale turns a name it does not know into the C locale, which must match no catalogue.
    if (wanted.language() == QLocale::C)
        return {};
    // Only the part before "_" is compared: "zh_TW" gives "zh", which matches "zh_CN".
    const QString language = wanted.name().section(QLatin1Char('_'), 0, 0);
    for (const QString &catalogue : ProgramTranslations)
        if (catalogue.section(QLatin1Char('_'), 0, 0) == language)
            return catalogue;
    return {};
}

QLocale ProgramLocale()
{
    return Chosen;
}

QString ProgramLanguage()
{
    return ChosenCatalogue;
}

QString LocalNumber(qulonglong number)
{
    QLocale locale = Chosen;
    // Set on a copy, so that Chosen itself still groups digits for other callers of ProgramLocale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

bool InstallQtTranslations(const QLocale &locale)
{
    Remove(QtTexts);
    auto *texts = new QTranslator(QCoreApplication::instance());
    // load() walks the locale's list of languages and takes the first it finds.
    if (!texts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    QtTexts = texts;
    return true;
}

QString Translated(const HelpMessage &message)
{
    return QCoreApplication::translate(message.Context, message.Source);
}

std::string Translate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

std::string DecimalPoint()
{
    return ProgramLocale().decimalPoint().toStdString();
}

std::string LocalDigits(const std::string &latin)
{
    std::string local;
    // Goes byte by byte, which is sound for UTF-8: the bytes of a longer sequence are all 0x80 or
    // above and never look like a digit.
    for (const char c : latin)
        local += c >= '0' && c <= '9' ? LocalNumber(qulonglong(c - '0')).toStdString()
                                      : std::string(1, c);
    return local;
}
