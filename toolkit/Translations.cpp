// InstallQtTranslations: Qt's qtbase catalogue from the folder Qt was installed with.
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QTranslator *QtTexts = nullptr; // owned by the application object once installed
}

bool InstallQtTranslations(const QLocale &locale)
{
    if (QtTexts) {
        QCoreApplication::removeTranslator(QtTexts);
        delete QtTexts;
        QtTexts = nullptr;
    }
    auto *texts = new QTranslator(QCoreApplication::instance());
    // load() walks the locale's list of languages (LANGUAGE first) and takes the first it finds.
    if (!texts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    QtTexts = texts;
    return true;
}
