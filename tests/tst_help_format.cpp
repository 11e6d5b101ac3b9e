// The help file's format: UTF-8, topics and line ends, the limits of a topic, and window titles.
#include "help/HelpFormat.h"

#include <QFile>
#include <QtTest>

#include <string>

namespace {

// toStdString encodes as UTF-8, the form that TitleText and ShortenMarks are given here; the tests
// turn their results back with fromStdString.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// "id|markdown|line" for each topic, so that a table row can say what it expects.
QStringList Described(const std::vector<HelpTopic> &topics)
{
    QStringList described;
    for (const HelpTopic &topic : topics)
        described << QString::fromStdString(topic.Id + "|" + topic.Markdown + "|" +
                                            std::to_string(topic.Line));
    return described;
}

// Every line gets its own "\n", the last one too, so calls can be joined without two lines running
// together. A count of 0 gives an empty string.
std::string Lines(std::size_t count, const std::string &line)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

// The character comes as a string because in UTF-8 it may take several bytes: Characters(100, "ж")
// is 100 characters but 200 bytes. That difference shows whether a limit counts characters or
// bytes.
std::string Characters(std::size_t count, const char *character)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

} // namespace

// The fault travels through a test table column as a QVariant, which needs the type declared to
// Qt. The macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(TopicFault)

class HelpFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row added there. Renaming one of a pair means renaming the other.
    void isHelpText_data();
    void isHelpText();
    void splitHelpText_data();
    void splitHelpText();
    void findTopic();
    void checkTopic_data();
    void checkTopic();
    void titleText_data();
    void titleText();
    void isCombiningMark_data();
    void isCombiningMark();
    void shortenMarks_data();
    void shortenMarks();
    void shippedHelpIsFarBelowTheLimits();
};

// The rows sit on both sides of the borders of well-formed UTF-8: the last code point that fits
// and the first that doesn't, the shortest form and the overlong ones, whole sequences and cut
// ones.
void HelpFormatTest::isHelpText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");

    QTest::newRow("nothing") << QByteArray() << true;
    QTest::newRow("ASCII") << QByteArray("@topic F1\nText.\n") << true;
    QTest::newRow("Cyrillic") << QByteArray("Ионы и электроны") << true;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF@topic F1") << true;
    QTest::newRow("four bytes, U+1F600") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("the last code point, U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    // U+FFFF is a noncharacter, yet its encoding is well formed, so it is accepted.
    QTest::newRow("U+FFFF") << QByteArray("\xEF\xBF\xBF") << true;
    // The length of 3 is needed: without it QByteArray would stop at the zero byte and hold just
    // "a", which is valid text.
    QTest::newRow("a zero byte") << QByteArray("a\0b", 3) << false;
    // CF announces a two-byte sequence, but F0 after it is outside 80 to BF, so Cyrillic in this
    // encoding fails at its first letter.
    QTest::newRow("Windows-1251") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2") << false;
    // C0 AF would decode to 2F, a plain slash, which one byte already encodes. The three- and
    // four-byte rows ending in AF spell the same slash.
    QTest::newRow("overlong in two bytes") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong in two bytes, C1") << QByteArray("\xC1\xBF") << false;
    QTest::newRow("overlong in three bytes") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("overlong in four bytes") << QByteArray("\xF0\x80\x80\xAF") << false;
    QTest::newRow("a surrogate, U+D800") << QByteArray("\xED\xA0\x80") << false;
    // F4 alone doesn't decide: F4 8F BF BF is U+10FFFF and passes, while F4 90 80 80 would be
    // 0x110000. The second byte has to be checked too.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("a lead byte F5") << QByteArray("\xF5\x80\x80\x80") << false;
    QTest::newRow("a lone continuation byte") << QByteArray("a\x80z") << false;
    // The lead byte is the last byte there is, so the check must look at the remaining length
    // before it reads a continuation.
    QTest::newRow("two bytes cut off at the end") << QByteArray("Приве\xD1") << false;
    QTest::newRow("three bytes cut off at the end") << QByteArray("\xE2\x82") << false;
    QTest::newRow("a continuation missing inside") << QByteArray("\xE2\x82z") << false;
    // The second byte is A, written as an escape because a letter A straight after \xD0 would be
    // read as one more hexadecimal digit.
    QTest::newRow("ASCII where a continuation belongs") << QByteArray("\xD0\x41") << false;
}

void HelpFormatTest::isHelpText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    // The view is built from pointer and size, so that a zero byte inside reaches IsHelpText and
    // doesn't end the text early.
    QCOMPARE(IsHelpText(std::string_view(bytes.constData(), std::size_t(bytes.size()))), text);
}

// Expected topics are in the form that Described builds. Whatever line ends go in, the Markdown
// comes out with "\n" alone, and the number is the line after the mark, counted from 1 over the
// whole file.
void HelpFormatTest::splitHelpText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("topics");

    QTest::newRow("line feeds") << QByteArray("@topic F1\nа\nб\n@topic About\nв\n")
                                << QStringList{"F1|а\nб\n|2", "About|в\n|5"};
    QTest::newRow("Windows line ends") << QByteArray("@topic F1\r\nа\r\nб\r\n@topic About\r\nв\r\n")
                                       << QStringList{"F1|а\nб\n|2", "About|в\n|5"};
    QTest::newRow("old Mac line ends") << QByteArray("@topic F1\rа\rб\r@topic About\rв\r")
                                       << QStringList{"F1|а\nб\n|2", "About|в\n|5"};
    QTest::newRow("all three mixed") << QByteArray("@topic F1\rа\r\nб\n@topic About\rв")
                                     << QStringList{"F1|а\nб\n|2", "About|в\n|5"};
    // CR pairs only with an LF that follows it. Here the second CR ends an empty line, which stays
    // in the Markdown as "\n\n".
    QTest::newRow("two CRs are two line ends")
        << QByteArray("@topic F1\rа\r\rб\r") << QStringList{"F1|а\n\nб\n|2"};
    QTest::newRow("LF CR is two line ends too")
        << QByteArray("@topic F1\nа\n\rб\n") << QStringList{"F1|а\n\nб\n|2"};
    QTest::newRow("no line end at the end")
        << QByteArray("@topic F1\nа") << QStringList{"F1|а\n|2"};
    QTest::newRow("comments before the first topic")
        << QByteArray("Комментарий.\r\n\r\n@topic F1\r\nа\r\n") << QStringList{"F1|а\n|4"};
    QTest::newRow("a byte order mark is skipped")
        << QByteArray("\xEF\xBB\xBF@topic F1\nа\n") << QStringList{"F1|а\n|2"};
    QTest::newRow("a byte order mark later is text")
        << QByteArray("@topic F1\n\xEF\xBB\xBF\n") << QStringList{"F1|\xEF\xBB\xBF\n|2"};
    QTest::newRow("spaces and tabs around the identifier")
        << QByteArray("@topic \t F1 \t\nа\n") << QStringList{"F1|а\n|2"};
    QTest::newRow("a tab after the mark")
        << QByteArray("@topic\tF1\nа\n") << QStringList{"F1|а\n|2"};
    QTest::newRow("the mark needs a space after it")
        << QByteArray("@topic F1\n@topicAbout\n") << QStringList{"F1|@topicAbout\n|2"};
    QTest::newRow("the mark only at the start of a line")
        << QByteArray("@topic F1\n @topic About\n") << QStringList{"F1| @topic About\n|2"};
    // The topic is kept with an empty identifier, so its text isn't added to the topic before it
    // or lost.
    QTest::newRow("a mark without an identifier")
        << QByteArray("@topic\nа\n") << QStringList{"|а\n|2"};
    QTest::newRow("an empty topic at the end")
        << QByteArray("@topic F1\nа\n@topic About") << QStringList{"F1|а\n|2", "About||4"};
    QTest::newRow("no topic at all") << QByteArray("Только комментарий.\n") << QStringList{};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void HelpFormatTest::splitHelpText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, topics);
    QCOMPARE(Described(SplitHelpText(std::string_view(text.constData(), std::size_t(text.size())))),
             topics);
}

void HelpFormatTest::findTopic()
{
    // The order matters: a search that ignored case would stop at f1 and return "малое", and one
    // that let the last duplicate win would return "второе".
    const std::vector<HelpTopic> topics =
        SplitHelpText("@topic f1\nмалое\n@topic F1\nпервое\n@topic F1\nвторое\n");
    const HelpTopic *found = FindTopic(topics, "F1");
    QVERIFY(found);
    QCOMPARE(found->Markdown, "первое\n"); // the first of that identifier, which is exact
    QCOMPARE(FindTopic(topics, "About"), nullptr);
}

// Sizes are built from the limits themselves, so most rows follow a changed constant. The line is
// counted from 1 within the topic; 0 goes with no fault and with TooLarge, which concerns the
// topic as a whole.
void HelpFormatTest::checkTopic_data()
{
    QTest::addColumn<QByteArray>("markdown");
    QTest::addColumn<TopicFault>("fault");
    QTest::addColumn<int>("line");

    const auto row = [](const char *name, const std::string &markdown, TopicFault fault, int line) {
        QTest::newRow(name) << QByteArray::fromStdString(markdown) << fault << line;
    };
    // MaxParagraphLength / 100 such lines fill a paragraph exactly, which holds only while that
    // limit is a multiple of 100. Line ends don't count towards it, or the row for the longest
    // paragraph would fail.
    const std::string line100 = Characters(100, "ж");        // 100 characters, 200 bytes
    const std::string paragraph = Lines(10, line100) + "\n"; // 1,000 characters and a blank line

    row("a short topic", "# Заголовок\n\nТекст.\n", TopicFault::None, 0);
    row("nothing", "", TopicFault::None, 0);
    // Blank lines between the paragraphs keep the paragraph limit out of play. The loop stops
    // before the next 2,011 bytes would pass MaxTopicSize, so the subtraction below can't wrap
    // round, and newlines fill the rest to the exact byte.
    std::string largest;
    while (largest.size() + paragraph.size() <= MaxTopicSize)
        largest += paragraph;
    largest.append(MaxTopicSize - largest.size(), '\n');
    row("exactly the largest topic", largest, TopicFault::None, 0);
    row("a byte more", largest + "\n", TopicFault::TooLarge, 0);
    // A lone line is a paragraph too, so this row passes only while MaxLineLength is no more than
    // MaxParagraphLength.
    row("a line of the longest length, in two-byte characters",
        Characters(MaxLineLength, "ж") + "\n", TopicFault::None, 0);
    row("a character more", "a\n" + Characters(MaxLineLength + 1, "ж") + "\n",
        TopicFault::LineTooLong, 2);
    row("a line of the longest length, in four-byte characters",
        Characters(MaxLineLength, "\xF0\x9F\x98\x80"), TopicFault::None, 0);
    row("the longest paragraph", Lines(MaxParagraphLength / 100, line100), TopicFault::None, 0);
    row("a character more in it, told at its first line",
        paragraph + Lines(MaxParagraphLength / 100, line100) + "ж\n", TopicFault::ParagraphTooLong,
        12);
    // Joined, the two parts would be 1,000 characters over the limit. The line between them has
    // only spaces and a tab, and must count as blank.
    row("a line of spaces ends a paragraph",
        Lines(MaxParagraphLength / 100, line100) + " \t \n" + Lines(10, line100), TopicFault::None,
        0);
    const std::string item = "- " + Characters(98, "ж"); // a list item line of 100 characters
    // Dividing by 50 gives twice as many 100-character lines as the limit holds, so the row passes
    // only if each item starts a new count.
    row("list items are paragraphs of their own", Lines(MaxParagraphLength / 50, item),
        TopicFault::None, 0);
    // Each part is one line short of the limit; together they would be far over it. The heading
    // must end the paragraph before it and not start the one after it.
    row("so are headings",
        Lines(MaxParagraphLength / 100 - 1, line100) + "# Заголовок\n" +
            Lines(MaxParagraphLength / 100 - 1, line100),
        TopicFault::None, 0);
    row("a list item's next lines belong to it",
        "- пункт\n" + Lines(MaxParagraphLength / 100, "  " + Characters(98, "ж")),
        TopicFault::ParagraphTooLong, 1);
    row("a table is one paragraph",
        "| a | b |\n|---|---|\n" + Lines(MaxParagraphLength / 100, "|" + Characters(98, "ж") + "|"),
        TopicFault::ParagraphTooLong, 1);
    row("so is a quote", Lines(MaxParagraphLength / 100 + 1, "> " + Characters(98, "ж")),
        TopicFault::ParagraphTooLong, 1);
    row("the line limit comes first", Characters(MaxLineLength + 1, "ж"), TopicFault::LineTooLong,
        1);
    // MaxNesting is 16 in these rows' names and in the hand-written row of mixed markers; changing
    // the constant means changing those as well.
    row("16 quote marks", std::string(MaxNesting, '>') + " цитата\n", TopicFault::None, 0);
    row("17 quote marks", "a\n\n" + std::string(MaxNesting + 1, '>') + " цитата\n",
        TopicFault::TooDeep, 3);
    std::string markers;
    for (std::size_t level = 0; level < MaxNesting; ++level)
        markers += "- ";
    row("16 list markers", markers + "пункт\n", TopicFault::None, 0);
    row("17 list markers", markers + "* пункт\n", TopicFault::TooDeep, 1);
    // The markers are counted by hand: sixteen of them before the x, whatever their kind. The next
    // row adds one ">" and so reaches seventeen.
    row("numbered and bulleted markers and quotes together",
        "> 1. - 2) + > * 3. > > 4) - > + 5. - x\n", TopicFault::None, 0);
    row("and one more of them", "> 1. - 2) + > * 3. > > 4) - > + 5. - > x\n", TopicFault::TooDeep,
        1);
    // The asterisk is the seventeenth marker and has a line end after it instead of a space, which
    // is enough to make it one.
    row("a marker may end its line", markers + "*\n", TopicFault::TooDeep, 1);
    // Two columns of indentation count as one level, so 32 columns are the 16 levels allowed and
    // 34 are 17.
    row("32 columns of indentation", std::string(2 * MaxNesting, ' ') + "код\n", TopicFault::None,
        0);
    row("34 columns", std::string(2 * MaxNesting + 2, ' ') + "код\n", TopicFault::TooDeep, 1);
    row("8 tabs are 32 columns", std::string(MaxNesting / 2, '\t') + "код\n", TopicFault::None, 0);
    // Two spaces and a tab end at column 4, and seven more tabs reach 32. Were a tab worth a flat
    // 4 columns, the sum would be 34 and the row would fail.
    row("a tab reaches the next multiple of 4, not 4 more",
        "  \t" + std::string(MaxNesting / 2 - 1, '\t') + "код\n", TopicFault::None, 0);
    // The first marker is one level, the 30 spaces after it are fifteen and the second marker is
    // one more: 17. Counting markers alone would give 2.
    row("indentation between markers counts", "- " + std::string(2 * MaxNesting - 2, ' ') + "- x\n",
        TopicFault::TooDeep, 1);
    row("no marker without a space after it", std::string(40, '-') + "\n" + std::string(40, '*'),
        TopicFault::None, 0);
    // An ordered list number in Markdown has nine digits at most. With ten the line is plain text
    // from its start, so the sixteen markers behind it aren't counted; with nine they are, and
    // make 17.
    row("ten digits are no marker", "1234567890. " + markers + "x\n", TopicFault::None, 0);
    row("nine digits are one", "123456789. " + markers + "x\n", TopicFault::TooDeep, 1);
    row("emphasis and brackets are not nesting",
        std::string(400, '*') + std::string(400, '[') + "x\n", TopicFault::None, 0);
}

void HelpFormatTest::checkTopic()
{
    QFETCH(QByteArray, markdown);
    QFETCH(TopicFault, fault);
    QFETCH(int, line);
    const TopicCheck check =
        CheckTopic(std::string_view(markdown.constData(), std::size_t(markdown.size())));
    QCOMPARE(check.Fault, fault);
    QCOMPARE(int(check.Line), line);
}

// Characters that would disturb a one-line title are dropped or turned into spaces, then runs of
// spaces are closed up, and a title that is still too long is cut.
void HelpFormatTest::titleText_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "Электрический ток в металле"
                           << "Электрический ток в металле";
    // This character makes what follows run from right to left, so the title would be seen as
    // "abcexe.txt".
    QTest::newRow("a right-to-left override")
        << QString::fromUtf8("abc\u202Etxt.exe") << "abctxt.exe";
    QTest::newRow("embeddings and their end")
        << QString::fromUtf8("\u202Aa\u202Bb\u202Cc\u202Dd") << "abcd";
    QTest::newRow("isolates") << QString::fromUtf8("\u2066a\u2067b\u2068c\u2069d") << "abcd";
    QTest::newRow("direction marks") << QString::fromUtf8("a\u200Eb\u200Fc\u061Cd") << "abcd";
    QTest::newRow("C0 controls") << QString::fromUtf8("a\u0001b\u001Bc\u0007d") << "abcd";
    QTest::newRow("DEL") << QString::fromUtf8("a\u007Fb") << "ab";
    QTest::newRow("C1 controls") << QString::fromUtf8("a\u009Bb\u0090c") << "abc";
    // Tab, LF and CR are C0 controls and U+0085 is a C1 control, so they have to be told apart
    // from the controls that vanish; otherwise the words on either side would be joined.
    QTest::newRow("line breaks become spaces")
        << QString::fromUtf8("a\tb\nc\rd\u0085e\u2028f\u2029g") << "a b c d e f g";
    QTest::newRow("byte order marks and object replacement characters")
        << QString::fromUtf8("\uFEFFa\uFFFCb\uFFF9c\uFFFBd") << "abcd";
    // The override between b and c has spaces on both sides. Once it is gone they form one run,
    // which must shrink to a single space.
    QTest::newRow("runs of spaces, and none at the ends")
        << QString::fromUtf8("  a   b \u202E  c  ") << "a b c";
    QTest::newRow("nothing but controls") << QString::fromUtf8("\u202E\u0001 \u2066") << "";
    QTest::newRow("a no-break space stays")
        << QString::fromUtf8("E\u00A0=\u00A03,01") << QString::fromUtf8("E\u00A0=\u00A03,01");
    // Joiners are invisible too, but they shape the text around them, in Persian words and joined
    // emoji, so dropping them would change what is read.
    QTest::newRow("joiners stay") << QString::fromUtf8("a\u200Db\u200Cc")
                                  << QString::fromUtf8("a\u200Db\u200Cc");
    const QString longest(int(MaxTitleLength), QChar(u'ж'));
    QTest::newRow("the longest title") << longest << longest;
    // The ellipsis counts as a character of the title: MaxTitleLength - 1 letters and "…" make
    // exactly the limit.
    QTest::newRow("a character more is cut")
        << longest + "ж" << QString(int(MaxTitleLength) - 1, QChar(u'ж')) + "…";
    // The cut leaves MaxTitleLength - 1 characters, the last of them a space. It is dropped before
    // the ellipsis is added, so the result is one shorter than the limit.
    QTest::newRow("cut after a space: no space before the ellipsis")
        << QString(int(MaxTitleLength) - 2, QChar(u'ж')) + " жжж"
        << QString(int(MaxTitleLength) - 2, QChar(u'ж')) + "…";
    // Each of these is two units in a QString and four bytes in UTF-8, yet counts as one. Counting
    // units or bytes would cut sooner, perhaps in the middle of a character.
    QTest::newRow("four-byte characters are cut whole")
        << QString::fromUtf8("\U0001F600").repeated(int(MaxTitleLength) + 1)
        << QString::fromUtf8("\U0001F600").repeated(int(MaxTitleLength) - 1) + "…";
}

void HelpFormatTest::titleText()
{
    QFETCH(QString, heading);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(TitleText(Utf8(heading))), title);
}

// The test is wider than Unicode's category of marks: joiners, emoji skin tones and tags count as
// well, since they too pile up on one character. Letters next to a block of marks guard its
// borders.
void HelpFormatTest::isCombiningMark_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("mark");

    QTest::newRow("a letter") << 0x61u << false;
    QTest::newRow("a space") << 0x20u << false;
    QTest::newRow("acute accent, the first of its block") << 0x300u << true;
    QTest::newRow("the last of the block") << 0x36Fu << true;
    QTest::newRow("Greek capital heta, right after it") << 0x370u << false;
    QTest::newRow("Cyrillic titlo") << 0x483u << true;
    QTest::newRow("Arabic fatha") << 0x64Eu << true;
    QTest::newRow("Arabic beh") << 0x628u << false;
    QTest::newRow("Devanagari vowel sign aa, a spacing mark") << 0x93Eu << true;
    QTest::newRow("enclosing circle") << 0x20DDu << true;
    QTest::newRow("zero-width joiner") << 0x200Du << true;
    QTest::newRow("variation selector 16") << 0xFE0Fu << true;
    QTest::newRow("emoji skin tone") << 0x1F3FBu << true;
    QTest::newRow("a tag") << 0xE0041u << true;
    QTest::newRow("the last variation selector") << 0xE01EFu << true;
    QTest::newRow("the last code point") << 0x10FFFFu << false;
}

void HelpFormatTest::isCombiningMark()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, mark);
    QCOMPARE(IsCombiningMark(char32_t(codePoint)), mark);
}

void HelpFormatTest::shortenMarks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("dropped");

    // The marks are made from their numbers, because typed alone in a literal they would be drawn
    // on the quotation mark before them.
    const QString acute = QString(QChar(0x301));
    const QString fatha = QString(QChar(0x64E));
    const QString most = acute.repeated(int(MaxMarksPerCharacter));
    QTest::newRow("no marks") << "Ионы и электроны"
                              << "Ионы и электроны" << 0;
    QTest::newRow("Vietnamese, two on a letter") << "Việt"
                                                 << "Việt" << 0;
    QTest::newRow("as many as allowed") << "a" + most << "a" + most << 0;
    QTest::newRow("one more") << "a" + most + acute << "a" + most << 1;
    // Dropped counts marks, not bytes: an acute accent is two bytes in UTF-8. The space and b
    // after the run must come through untouched.
    QTest::newRow("998 on one letter") << "a" + acute.repeated(998) + " b"
                                       << "a" + most + " b" << 998 - int(MaxMarksPerCharacter);
    QTest::newRow("each letter counts afresh")
        << "a" + most + acute + "b" + most + acute << "a" + most + "b" + most << 2;
    QTest::newRow("Arabic") << QString(QChar(0x628)) + fatha.repeated(40)
                            << QString(QChar(0x628)) + fatha.repeated(int(MaxMarksPerCharacter))
                            << 40 - int(MaxMarksPerCharacter);
    // Joiners and accents share one count: 20 joiners leave room for 10 of the 20 accents. This
    // row and the last one have 30 written into their numbers, so they must change with
    // MaxMarksPerCharacter.
    QTest::newRow("marks and joiners together")
        << "a" + QString(QChar(0x200D)).repeated(20) + acute.repeated(20)
        << "a" + QString(QChar(0x200D)).repeated(20) + acute.repeated(10) << 10;
    // The line end starts a new count, so the marks on either side of it are limited separately
    // and only the last one goes.
    QTest::newRow("a line end is a character")
        << most + "\n" + most + acute << most + "\n" + most << 1;
    // With no character to sit on, marks at the very start are still counted from 0, so 31 of them
    // lose one.
    QTest::newRow("marks before any letter") << acute.repeated(31) << most << 1;
}

void HelpFormatTest::shortenMarks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, shown);
    QFETCH(int, dropped);
    const ShortenedMarks shortened = ShortenMarks(Utf8(markdown));
    QCOMPARE(QString::fromStdString(shortened.Markdown), shown);
    QCOMPARE(int(shortened.Dropped), dropped);
}

void HelpFormatTest::shippedHelpIsFarBelowTheLimits()
{
    // The help file has to lie beside the test program. It is opened without the Text flag, so
    // SplitHelpText gets the line ends as they are stored.
    QFile file(QCoreApplication::applicationDirPath() + "/Umbrett.hlp");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // A quarter of the file limit here and a third of the topic limit below leave room for the
    // help to grow: this test fails long before the viewer's limits are reached.
    QVERIFY(text.size() <= MaxHelpFileSize / 4);
    QVERIFY(IsHelpText(text));
    const std::vector<HelpTopic> topics = SplitHelpText(text);
    // These are the two topics that the Help menu opens.
    for (const char *id : {"F1", "About"})
        QVERIFY2(FindTopic(topics, id), id);
    for (const HelpTopic &topic : topics) {
        QVERIFY2(topic.Markdown.size() <= MaxTopicSize / 3, topic.Id.c_str());
        QCOMPARE(CheckTopic(topic.Markdown).Fault, TopicFault::None);
        // QCOMPARE wants the same type on both sides, hence the cast of the zero. Any mark dropped
        // would mean that the shipped text is shown with something missing.
        QCOMPARE(ShortenMarks(topic.Markdown).Dropped, std::size_t(0));
    }
}

// No window is opened here, so a QCoreApplication is enough; applicationDirPath needs that much.
QTEST_GUILESS_MAIN(HelpFormatTest)
#include "tst_help_format.moc"
