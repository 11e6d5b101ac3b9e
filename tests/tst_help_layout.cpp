// Preparing a topic's layout on the window's thread in turns: one new script of a font per turn,
// and letters of a script that no font shows replaced before the page meets them.
#include "helpviewer/HelpDocument.h"
#include "helpviewer/HelpFonts.h"
#include "helpviewer/HelpScripts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString Thaana = QStringLiteral("\u078B\u07A8\u0788\u07AC\u0780\u07A8"); // "Dhivehi"

std::unique_ptr<HelpDocument> Topic(const QString &markdown)
{
    return BuildTopicDocument(markdown.toStdString(), [](const QString &) { return true; });
}

// The turns a warm-up takes with slices long enough for all the text.
int Turns(const QTextDocument &document)
{
    HelpFontWarmUp warmUp(document);
    int turns = 1;
    while (!warmUp.Step(60000))
        ++turns;
    return turns;
}

// Whether Qt draws this text in a font of the machine rather than an empty box.
bool InAFont(const QString &text)
{
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.rawFont().isValid() && !run.rawFont().fontTable("cmap").isEmpty())
            return true;
    return false;
}

} // namespace

class HelpLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void aTurnMeetsOneNewScriptOfAFont_data();
    void aTurnMeetsOneNewScriptOfAFont();
    void lettersNoFontShowsAreReplaced();
    void replacedLettersKeepTheirLink();
    void scriptsThatAreShownStay_data();
    void scriptsThatAreShownStay();
};

void HelpLayoutTest::aTurnMeetsOneNewScriptOfAFont_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("turns"); // one for each script in each font, none after the last
    QTest::newRow("one script") << "Латиница и кириллица, a b c." << 2; // Latin, then Cyrillic
    QTest::newRow("punctuation and marks go with their letters") << "abc, d\u0301e! (f)" << 1;
    QTest::newRow("three scripts in turn") << "abc αβγ абв abc αβγ" << 3;
    QTest::newRow("a script again in another font") << "abc **abc** абв **абв**" << 4;
    QTest::newRow("many pieces of one script") << QString(200, QLatin1Char('a')) << 1;
}

void HelpLayoutTest::aTurnMeetsOneNewScriptOfAFont()
{
    QFETCH(QString, markdown);
    QFETCH(int, turns);
    const std::unique_ptr<HelpDocument> document = Topic(markdown);
    QCOMPARE(Turns(*document), turns);
}

void HelpLayoutTest::lettersNoFontShowsAreReplaced()
{
    if (InAFont(Thaana))
        QSKIP("a font of this machine shows Thaana");
    const std::unique_ptr<HelpDocument> document = Topic("Слово " + Thaana + " слово.");
    QCOMPARE(document->toPlainText(),
             "Слово " + QString(Thaana.size(), QChar(QChar::ReplacementCharacter)) + " слово.");
}

void HelpLayoutTest::replacedLettersKeepTheirLink()
{
    if (InAFont(Thaana))
        QSKIP("a font of this machine shows Thaana");
    const std::unique_ptr<HelpDocument> document =
        Topic("[" + Thaana + "](#About) **" + Thaana + "**");
    QTextBlock block = document->begin();
    QTextBlock::iterator it = block.begin();
    QVERIFY(!it.atEnd());
    QTextCharFormat link = it.fragment().charFormat();
    QCOMPARE(it.fragment().text(), QString(Thaana.size(), QChar(QChar::ReplacementCharacter)));
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), QStringLiteral("#About"));
    int bold = 0;
    for (++it; !it.atEnd(); ++it)
        if (it.fragment().text().startsWith(QChar(QChar::ReplacementCharacter))) {
            QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Bold));
            ++bold;
        }
    QVERIFY(bold > 0); // the bold run was replaced too, keeping its weight
    QVERIFY(!document->toPlainText().contains(Thaana.at(0)));
}

void HelpLayoutTest::scriptsThatAreShownStay_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic") << QStringLiteral("Электроны");
    QTest::newRow("Arabic") << QStringLiteral("\u0625\u0644\u0643\u062A\u0631\u0648\u0646");
    QTest::newRow("Devanagari") << QStringLiteral("\u0907\u0932\u0947\u0915\u094D\u091F\u094D");
    QTest::newRow("Chinese") << QStringLiteral("\u7535\u5B50");
}

void HelpLayoutTest::scriptsThatAreShownStay()
{
    QFETCH(QString, text);
    if (!InAFont(text))
        QSKIP("no font of this machine shows this script");
    QCOMPARE(Topic(text)->toPlainText(), text);
}

QTEST_MAIN(HelpLayoutTest)
#include "tst_help_layout.moc"
