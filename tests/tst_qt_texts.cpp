// Qt's own texts (the help viewer's context menu, message box buttons) in the user's language.
#include "TestMain.h"

#include "toolkit/Translations.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

namespace {

QStringList ContextMenuTexts()
{
    QTextBrowser browser;
    const std::unique_ptr<QMenu> menu(browser.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

QString CancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class QtTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void systemLocaleAtStartUp(); // first, before another test installs texts of its own
    void followTheLocale_data();
    void followTheLocale();
};

void QtTextsTest::followTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("copy"); // the first item of a text's context menu
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Russian") << "ru_RU" << true << "&Копировать"
                             << "Отмена";
    QTest::newRow("Ukrainian") << "uk_UA" << true << "&Копіювати"
                               << "Скасувати";
    QTest::newRow("Spanish") << "es_ES" << true << "&Copiar"
                             << "Cancelar";
    // Qt has no catalogue for Esperanto: its texts stay as built in.
    QTest::newRow("a language without Qt's texts") << "eo" << false << "&Copy"
                                                   << "Cancel";
    QTest::newRow("Russian again, after another") << "ru_RU" << true << "&Копировать"
                                                  << "Отмена";
}

void QtTextsTest::followTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, installed);
    QFETCH(QString, copy);
    QFETCH(QString, cancel);
    QCOMPARE(InstallQtTranslations(QLocale(locale)), installed);
    QCOMPARE(ContextMenuTexts().value(0), copy);
    QCOMPARE(CancelText(), cancel);
}

void QtTextsTest::systemLocaleAtStartUp()
{
    // CTest runs this under a Russian locale whose LANGUAGE list starts with a language Qt has
    // no texts for, and again under the C locale; the application object read it at start-up.
    const QString expected = qEnvironmentVariable("UMBRETT_EXPECT_COPY");
    if (expected.isEmpty())
        QSKIP("run by CTest with a locale of its own");
    QCOMPARE(ContextMenuTexts().value(0), expected);
}

UMBRETT_TEST_MAIN(QtTextsTest)
#include "tst_qt_texts.moc"
