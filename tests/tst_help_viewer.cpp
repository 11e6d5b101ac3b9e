// The help window: topics shown and switched, links kept to the file, and every bad file told.
#include "HelpTesting.h"
#include "TestMain.h"

#include "HostileHelp.h"
#include "app/TForm1.h"
#include "help/HelpFormat.h"

#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Drives the real help window through Application->HelpJump and checks what a reader would see:
// the page text, the window title and the topic. Most tests plant a file in the temporary folder,
// jump to a topic, wait for Settled and then look at the one viewer that TheHelpViewer returns.
// That viewer and Form1 live on from test to test, while the folder is made anew by init and
// dropped by cleanup for every data row. The rows of the _data slots hold both the input and the
// exact Russian wording expected, so a changed message or title has to be changed here too.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheTopicAskedFor_data();
    void showsTheTopicAskedFor();
    void switchingTopicsKeepsOneWindow();
    void topicOpensAtItsTop();
    void linksOnlyToTopicsOfTheFile_data();
    void linksOnlyToTopicsOfTheFile();
    void picturesAreNeverLoaded_data();
    void picturesAreNeverLoaded();
    void badFileIsToldAndTheWindowGoesOn_data();
    void badFileIsToldAndTheWindowGoesOn();
    void titleHoldsNoControlCharacters_data();
    void titleHoldsNoControlCharacters();
    void topicOverALimitIsTold_data();
    void topicOverALimitIsTold();
    void saysSoWhilePreparing();
    void closingWhilePreparingLeavesNoWork();

private:
    // Writes Umbrett.hlp into the temporary folder and jumps there.
    void Jump(const QByteArray &content, const QString &topic);
    // Clicks the first piece of text whose characters are these.
    QPoint PlaceOf(const QString &text);

    std::unique_ptr<QTemporaryDir> folder;
    // Positive only while such a process runs; cleanup relies on that to know whether there is one
    // to end.
    pid_t leaseHolder = -1; // a process of the test's that holds the help file
};

void HelpViewerTest::initTestCase()
{
    Application->CreateForm(Form1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// Qt Test calls this before every data row, not just every test, so no row finds a file left by
// another.
void HelpViewerTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // A bare name: the folder handed to each HelpJump decides which file is meant.
    Application->HelpFile = QStringLiteral("Umbrett.hlp");
}

void HelpViewerTest::cleanup()
{
    // The guard matters: kill with -1, the value at rest and also what a failed fork returns,
    // would signal every process this user may signal.
    if (leaseHolder > 0) {
        kill(leaseHolder, SIGKILL);
        // Reaps the killed child, so that no zombie stays for the rest of the run.
        waitpid(leaseHolder, nullptr, 0);
    }
    // The reaped number may be given to another process, so the next cleanup must not find it
    // here.
    leaseHolder = -1;
    folder.reset();
}

// A failed check in here returns from Jump alone: the failure is recorded, but the calling test
// runs on to its next line.
void HelpViewerTest::Jump(const QByteArray &content, const QString &topic)
{
    QFile file(folder->filePath(QStringLiteral("Umbrett.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing flushes the buffered bytes; the viewer must find the whole content when it reads the
    // file.
    file.close();
    Application->HelpJump(topic, {folder->path()});
    QVERIFY(Settled(TheHelpViewer()));
}

// Returns a point in the coordinates of the page's viewport, ready for anchorAt and mouseClick;
// the click itself is up to the caller. Text that is not on the page gives a null point, which
// callers must check.
QPoint HelpViewerTest::PlaceOf(const QString &text)
{
    HelpViewer *viewer = TheHelpViewer();
    const int at = PageText(viewer).indexOf(text);
    if (at < 0)
        return {};
    QTextCursor cursor(viewer->Page()->document());
    // One past the start puts the cursor between the first two characters, so the point lies
    // inside the piece and not on its left edge, where a link might not be hit yet. The index in
    // the page text serves as the position in the document, so both must count characters alike.
    cursor.setPosition(at + 1);
    return viewer->Page()->cursorRect(cursor).center();
}

// Each topic has a heading, which becomes the window title, and one line of body. The tests of
// switching, preparing and closing compare against these very titles.
const QByteArray TwoTopics = "Comment lines, not shown.\n"
                             "@topic F1\n"
                             "# Справка о модели\n"
                             "Ионы и электроны.\n"
                             "@topic About\n"
                             "# О программе\n"
                             "Версия 1.0.\n";

void HelpViewerTest::showsTheTopicAskedFor_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("first topic") << TwoTopics << "F1"
                                 << "Справка о модели\nИоны и электроны."
                                 << "Справка о модели — Справка Umbrett";
    QTest::newRow("last topic") << TwoTopics << "About"
                                << "О программе\nВерсия 1.0."
                                << "О программе — Справка Umbrett";
    QTest::newRow("no heading: the identifier is the title")
        << QByteArray("@topic F1\nТолько текст.\n") << "F1"
        << "Только текст."
        << "F1 — Справка Umbrett";
    // The first heading in reading order wins, not the highest in rank: the third-level one stands
    // before the first-level one and gives the title.
    QTest::newRow("the first heading, at any level")
        << QByteArray("@topic F1\nВступление.\n\n### Малый\n\n# Большой\n") << "F1"
        << "Вступление.\nМалый\nБольшой"
        << "Малый — Справка Umbrett";
    // In this row and the next two a CR, an LF and a CR LF pair each end one line. Were a lone CR
    // not a line end, the old Mac file would be a single line and its second mark would go unseen.
    QTest::newRow("Windows line ends")
        << QByteArray("@topic F1\r\n# Заголовок\r\nТекст.\r\n@topic About\r\nДругое.\r\n") << "F1"
        << "Заголовок\nТекст."
        << "Заголовок — Справка Umbrett";
    QTest::newRow("old Mac line ends")
        << QByteArray("@topic F1\r# Заголовок\rТекст.\r@topic About\rДругое.\r") << "F1"
        << "Заголовок\nТекст."
        << "Заголовок — Справка Umbrett";
    QTest::newRow("line ends of all three kinds")
        << QByteArray("@topic F1\r# Заголовок\r\nТекст.\n@topic About\rДругое.") << "F1"
        << "Заголовок\nТекст."
        << "Заголовок — Справка Umbrett";
    // The three bytes must be dropped before marks are looked for; otherwise the first line would
    // not begin with @topic and F1 would not be found.
    QTest::newRow("byte order mark before the first topic")
        << QByteArray("\xEF\xBB\xBF@topic F1\nТекст.\n") << "F1"
        << "Текст."
        << "F1 — Справка Umbrett";
    // The line stays in the paragraph above it, and Markdown turns the line break into a space,
    // hence one line of text.
    QTest::newRow("a mark needs a space after it")
        << QByteArray("@topic F1\nТекст.\n@topicAbout\n") << "F1"
        << "Текст. @topicAbout"
        << "F1 — Справка Umbrett";
    QTest::newRow("of two topics with one identifier, the first")
        << QByteArray("@topic F1\nПервый.\n@topic F1\nВторой.\n") << "F1"
        << "Первый."
        << "F1 — Справка Umbrett";
    // A search that ignored case would stop at f1, which comes first, and show its text instead.
    QTest::newRow("identifiers are exact")
        << QByteArray("@topic f1\nМалое.\n@topic F1\nБольшое.\n") << "F1"
        << "Большое."
        << "F1 — Справка Umbrett";
    QTest::newRow("HTML is shown as text")
        << QByteArray("@topic F1\n<b>Жирный</b> и <script>x</script>\n") << "F1"
        << "<b>Жирный</b> и <script>x</script>"
        << "F1 — Справка Umbrett";
    QByteArray largest = "@topic F1\nТекст.\n"; // after a comment line that fills the file
    // The filler makes up the exact limit: the topic takes 22 bytes, so 1048553 spaces and a line
    // end bring the file to 1048576. One byte more is refused, as a row of
    // badFileIsToldAndTheWindowGoesOn checks.
    largest.prepend(QByteArray(int(MaxHelpFileSize) - largest.size() - 1, ' ') + '\n');
    QTest::newRow("exactly 1 MiB") << largest << "F1"
                                   << "Текст."
                                   << "F1 — Справка Umbrett";
}

void HelpViewerTest::showsTheTopicAskedFor()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, topic);
    QFETCH(QString, text);
    QFETCH(QString, title);

    Jump(content, topic);
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->Topic(), topic);
    QCOMPARE(PageText(viewer).trimmed(), text);
    QCOMPARE(viewer->windowTitle(), title);
}

void HelpViewerTest::switchingTopicsKeepsOneWindow()
{
    Jump(TwoTopics, "F1");
    // A QPointer turns null if the viewer is destroyed, so a window deleted on closing and built
    // again would fail the comparisons below, even at the same address.
    QPointer<HelpViewer> first = TheHelpViewer();
    QVERIFY(first);
    first->close(); // the reader closes it; the next jump brings it back

    Application->HelpJump("About", {folder->path()});
    QCOMPARE(TheHelpViewer(), first.data());
    QVERIFY(Settled(first));
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), "О программе — Справка Umbrett");

    Application->HelpJump("F1", {folder->path()});
    QCOMPARE(TheHelpViewer(), first.data());
    QVERIFY(Settled(first));
    QCOMPARE(first->windowTitle(), "Справка о модели — Справка Umbrett");
    QVERIFY(first->isWindow());
    QVERIFY(!Form1->isAncestorOf(first));
}

void HelpViewerTest::topicOpensAtItsTop()
{
    QByteArray content;
    // Both topics must be longer than the window. A short second one would leave the scroll bar no
    // range, and its value would be 0 whatever the viewer did.
    for (const char *topic : {"F1", "About"}) {
        content += QByteArray("@topic ") + topic + "\n";
        for (int line = 0; line < 200; ++line)
            content += "Строка " + QByteArray::number(line) + ".\n\n";
    }
    Jump(content, "F1");
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QScrollBar *scrollBar = viewer->Page()->verticalScrollBar();
    // Without a range to scroll in, the checks of the value would prove nothing.
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);

    scrollBar->setValue(scrollBar->maximum() / 2);
    Application->HelpJump("About", {folder->path()});
    QVERIFY(Settled(viewer));
    // Lets events still queued after the topic has settled run, so that a late scroll would show
    // up in the check.
    QCoreApplication::processEvents();
    QCOMPARE(viewer->Topic(), "About");
    QCOMPARE(scrollBar->value(), 0);
}

// F1 is the topic that holds the link, so F1 in the second column means that the click leads
// nowhere.
void HelpViewerTest::linksOnlyToTopicsOfTheFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("topicAfterClick");

    QTest::newRow("another topic") << "#About"
                                   << "About";
    QTest::newRow("a topic the file lacks") << "#Nowhere"
                                            << "F1";
    QTest::newRow("web page") << "http://example.org/"
                              << "F1";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "F1";
    QTest::newRow("relative file") << "Umbrett.hlp"
                                   << "F1";
    QTest::newRow("topic of another file") << "other.hlp#About"
                                           << "F1";
    QTest::newRow("mail") << "mailto:someone@example.org"
                          << "F1";
}

void HelpViewerTest::linksOnlyToTopicsOfTheFile()
{
    QFETCH(QString, target);
    QFETCH(QString, topicAfterClick);

    Jump("@topic F1\n# Начало\n\nСмотрите [Ссылка](" + target.toUtf8() +
             ") здесь.\n@topic About\nО программе.\n@topic Физика\nО физике.\n",
         "F1");
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QPoint link = PlaceOf("Ссылка");
    QVERIFY(!link.isNull());
    // Derived from the row, which works as long as no row links to F1 itself.
    const bool followed = topicAfterClick != "F1";
    QCOMPARE(viewer->Page()->anchorAt(link).isEmpty(), !followed); // the others are plain text

    QTest::mouseClick(viewer->Page()->viewport(), Qt::LeftButton, {}, link);
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->Topic(), topicAfterClick);
    QCOMPARE(TheHelpViewer(), viewer);
    // The About topic of this file has no heading, so its identifier is the title; F1 has one and
    // keeps it when the link is not followed.
    QCOMPARE(viewer->windowTitle(),
             (followed ? topicAfterClick : QString("Начало")) + " — Справка Umbrett");
}

void HelpViewerTest::picturesAreNeverLoaded_data()
{
    QTest::addColumn<QString>("markdown"); // PICTURE stands for the picture's absolute path

    QTest::newRow("relative to the current folder") << "![картинка](green.png)";
    QTest::newRow("absolute path") << "![картинка](PICTURE)";
    QTest::newRow("file address") << "![картинка](file://PICTURE)";
    QTest::newRow("linked picture") << "[![картинка](green.png)](#About)";
}

void HelpViewerTest::picturesAreNeverLoaded()
{
    QFETCH(QString, markdown);

    // A bright picture in the current folder: wherever it gets on screen, it shows.
    QImage green(60, 60, QImage::Format_RGB32);
    green.fill(0xFF00FF00);
    const QString picture = folder->filePath("green.png");
    QVERIFY(green.save(picture));
    const QString before = QDir::currentPath();
    // With the picture's folder as the current one, a relative name would really find the picture
    // if anything tried to load it.
    QVERIFY(QDir::setCurrent(folder->path()));

    // Only the rows that contain PICTURE are changed by the replacement; the relative names go in
    // as they are.
    Jump("@topic F1\n# Рисунок\n\n" + markdown.replace("PICTURE", picture).toUtf8() + "\n", "F1");
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // A fixed format makes every pixel read as 0xFFRRGGBB, comparable with the fill colour above.
    const QImage shown = viewer->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Put back before the comparisons, because a failing one leaves the function at once and
    // cleanup then removes the folder.
    QDir::setCurrent(before);

    QCOMPARE(viewer->windowTitle(), "Рисунок — Справка Umbrett");
    int greenPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            greenPixels += shown.pixel(x, y) == 0xFF00FF00u;
    QCOMPARE(greenPixels, 0);
}

// What stands at the help file's path when the jump is made. Bytes and Unreadable write the
// content as it is, Sparse reads it as a size, and Folder and Pipe ignore it.
enum class Planted { Nothing, Bytes, Folder, Pipe, Unreadable, Sparse, Leased };
// Lets the enum travel through the test table by addColumn and QFETCH.
Q_DECLARE_METATYPE(Planted)

void HelpViewerTest::badFileIsToldAndTheWindowGoesOn_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QByteArray>("content"); // or, for a sparse file, its size in decimal
    QTest::addColumn<QString>("says");       // besides the file's path, or its name if not found

    QTest::newRow("missing") << Planted::Nothing << QByteArray() << "«Umbrett.hlp» не найден";
    QTest::newRow("a folder") << Planted::Folder << QByteArray() << "найдена папка";
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here,
    // so a plain open would hang.
    QTest::newRow("a pipe, which would block")
        << Planted::Pipe << QByteArray() << "не удаётся прочитать";
    QTest::newRow("no permission to read")
        << Planted::Unreadable << QByteArray("@topic F1\n") << "не удаётся прочитать";
    // The byte CF announces a sequence of two bytes, but F0 cannot continue one, so decoding fails
    // at the first letter.
    QTest::newRow("not UTF-8") << Planted::Bytes
                               << QByteArray("@topic F1\n\xCF\xF0\xE8\xE2\xE5\xF2")
                               << "не является текстом в кодировке UTF-8";
    // D1 opens a sequence of two bytes and the file ends there: a decoder that waits for more
    // input has to count this as an error.
    QTest::newRow("UTF-8 cut off at the end")
        << Planted::Bytes << QByteArray("@topic F1\nПриве\xD1") << "в кодировке UTF-8";
    // C0 AF spells a slash in two bytes where one is enough, a form that UTF-8 forbids.
    QTest::newRow("overlong UTF-8")
        << Planted::Bytes << QByteArray("@topic F1\n\xC0\xAF") << "в кодировке UTF-8";
    // The zero is appended as a character of its own, since a QByteArray made from a literal would
    // end at it. Zero is valid in UTF-8, so this needs a check besides decoding.
    QTest::newRow("a zero byte, as in a binary file")
        << Planted::Bytes << QByteArray("@topic F1\nтекст").append('\0').append("ещё")
        << "в кодировке UTF-8";
    // The mark line is 10 bytes and the spaces are 1048567, together 1048577: the smallest size
    // that is refused.
    QTest::newRow("1 MiB and a byte")
        << Planted::Bytes << ("@topic F1\n" + QByteArray(int(MaxHelpFileSize) - 10 + 1, ' '))
        << "слишком велик: 1048577 байт, а допускается не больше 1 МиБ";
    // The size, 16 times 2 to the 30th, does not fit in 32 bits, so it also shows that the message
    // does not cut the number.
    QTest::newRow("16 GiB, never read")
        << Planted::Sparse << QByteArray("17179869184") << "слишком велик: 17179869184 байт";
    // Opening it would wait for the holder to let go, as long as the system allows (45 s here):
    // refused at once, not after the 2 s a topic may take.
    QTest::newRow("held under another program's lease, as a network file system may hold it")
        << Planted::Leased << QByteArray("@topic F1\n# Справка\n") << "не удаётся прочитать";
    QTest::newRow("no such topic")
        << Planted::Bytes << QByteArray("@topic About\n# О программе\n") << "нет раздела «F1»";
    QTest::newRow("empty") << Planted::Bytes << QByteArray() << "нет раздела «F1»";
}

void HelpViewerTest::badFileIsToldAndTheWindowGoesOn()
{
    QFETCH(Planted, planted);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);

    const QString path = folder->filePath("Umbrett.hlp");
    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::Folder:
        QVERIFY(QDir(folder->path()).mkdir("Umbrett.hlp"));
        break;
    case Planted::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Planted::Bytes:
    case Planted::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();
        if (planted == Planted::Unreadable) {
            // Takes away all permissions. Root can open the file even so, and then the case cannot
            // be set up, hence the trial open and the skip.
            QVERIFY(file.setPermissions({}));
            if (file.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without permission (root)");
        }
        break;
    }
    case Planted::Sparse: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file by resize writes no data, so the 16 GiB take next to no room where
        // sparse files exist; elsewhere the row is skipped.
        if (!file.resize(content.toLongLong()))
            QSKIP("no sparse files here");
        break;
    }
    case Planted::Leased: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file must be closed here: the system grants a write lease only while nobody else has
        // the file open.
        file.close();
        // The child reports through this pipe whether it got the lease, so the jump cannot run
        // ahead of it.
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        leaseHolder = fork();
        if (leaseHolder == 0) {
            // By default SIGIO would end the process, and the lease would go with it.
            signal(SIGIO, SIG_IGN); // told that someone wants the file, it keeps it
            const int fd = open(QFile::encodeName(path).constData(), O_RDWR);
            const char held = fd >= 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
            (void)!write(ready[1], &held, 1);
            // The child must not return into its copy of the test, so it sleeps until cleanup
            // kills it.
            for (;;)
                pause();
        }
        char held = 0;
        // Blocks until the child has tried for the lease; the byte is 1 if it was granted and 0 if
        // not.
        QCOMPARE(read(ready[0], &held, 1), ssize_t(1));
        close(ready[0]);
        close(ready[1]);
        if (!held)
            QSKIP("no leases on this file system");
        break;
    }
    }

    // The main window's timer stands for the program going on: it has to keep firing with the
    // error on show.
    QSignalSpy ticks(Form1->Timer1, &QTimer::timeout);
    Application->HelpJump("F1", {folder->path()});

    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), "Ошибка — Справка Umbrett");
    QCOMPARE(viewer->Topic(), QString());
    const QString message = PageText(viewer);
    QVERIFY2(message.contains(says), qPrintable(message));
    // A file that was not found has no path to name, so the message must name the folder searched
    // instead.
    const QString named = planted == Planted::Nothing ? QDir::toNativeSeparators(folder->path())
                                                      : QDir::toNativeSeparators(path);
    // Either quotation mark may touch the path, since it may begin or end a longer quoted text.
    QVERIFY2(message.contains("«" + named) || message.contains(named + "»"), qPrintable(message));

    QVERIFY(Form1->Timer1->isActive());
    // wait counts only ticks that come after this call, so those from before the error do not
    // satisfy it.
    QVERIFY(ticks.wait(2000));
}

void HelpViewerTest::titleHoldsNoControlCharacters_data()
{
    QTest::addColumn<QString>("heading"); // of topic F1, in Markdown
    QTest::addColumn<QString>("title");

    // Left in, the override would make the end of the title read backwards; only the mark goes,
    // and the letters keep their order.
    QTest::newRow("a right-to-left override")
        << QString::fromUtf8("# Справка \u202Eтxt.exe") << "Справка тxt.exe — Справка Umbrett";
    QTest::newRow("isolates and marks") << QString::fromUtf8("# \u2067Ток\u2069 \u200Fв металле")
                                        << "Ток в металле — Справка Umbrett";
    // Just the two control characters are taken out. The rest of the escape sequence is ordinary
    // text and stays.
    QTest::newRow("an escape and a bell")
        << QString::fromUtf8("# Ток\u001B[31m\u0007") << "Ток[31m — Справка Umbrett";
    // The heading has no space between the two words, yet the title must have one: the controls
    // here may not simply vanish and join the words.
    QTest::newRow("C1 controls") << QString::fromUtf8("# Ток\u009B\u0085в металле")
                                 << "Ток в металле — Справка Umbrett";
    // The picture leaves neither its description nor a second space: the spaces on both sides of
    // it become one.
    QTest::newRow("a picture in the heading") << "# Ток ![рисунок](p.png) в металле"
                                              << "Ток в металле — Справка Umbrett";
    // A heading with nothing left after cleaning counts as none, and the search goes on to the
    // next one, whatever its level.
    QTest::newRow("nothing but controls: the next heading")
        << QString::fromUtf8("# \u202E\u2066\n\n## Второй") << "Второй — Справка Umbrett";
    QTest::newRow("nothing but controls at all: the identifier")
        << QString::fromUtf8("# \u202E\u2066") << "F1 — Справка Umbrett";
    // The ellipsis counts towards the limit: MaxTitleLength - 1 letters and the mark make
    // MaxTitleLength, before the suffix is added. The limit must stay under 200 for this row to
    // test the cut.
    QTest::newRow("a long heading is cut")
        << "# " + QString(200, QChar(u'ж'))
        << QString(int(MaxTitleLength) - 1, QChar(u'ж')) + "… — Справка Umbrett";
}

void HelpViewerTest::titleHoldsNoControlCharacters()
{
    QFETCH(QString, heading);
    QFETCH(QString, title);

    Jump("@topic F1\n" + heading.toUtf8() + "\n\nТекст.\n", "F1");
    HelpViewer *viewer = TheHelpViewer();
    QCOMPARE(viewer->Topic(), "F1");
    QCOMPARE(viewer->windowTitle(), title);
}

void HelpViewerTest::topicOverALimitIsTold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says"); // besides the file and the topic

    const QByteArray before = "Комментарий.\n\n@topic About\nО программе.\n@topic F1\n# Начало\n";
    // 500 characters, half the limit: two of them and one more letter make 1001, the shortest line
    // refused.
    const QByteArray line(int(MaxLineLength) / 2, 'x');
    // Line ends alone use up the whole size, so no line or paragraph grows long enough to be
    // refused first.
    QTest::newRow("too large") << before + QByteArray(int(MaxTopicSize), '\n') + "x\n"
                               << "слишком велик: допускается не больше 65536 байт";
    QTest::newRow("a line too long, told by its line in the file")
        << before + "\n" + line + line + "x\n"
        << "строка 8 длиннее 1000 знаков";
    QByteArray paragraph = before + "\n";
    // With limits of 4000 and 1000 the loop runs for i from 0 to 8 and adds nine lines of 500, or
    // 4500 letters in one paragraph, while each line alone is within its limit.
    for (int i = 0; i <= int(MaxParagraphLength / MaxLineLength) * 2; ++i)
        paragraph += line + "\n";
    QTest::newRow("a paragraph too long, told by its first line")
        << paragraph << "абзац со строки 8 длиннее 4000 знаков";
    // One level more than the 16 allowed.
    QTest::newRow("nested too deep") << before + "\n" + QByteArray(17, '>') + " цитата\n"
                                     << "строка 8 вложена глубже 16 уровней";
}

void HelpViewerTest::topicOverALimitIsTold()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, says);

    Jump(content, "F1");
    HelpViewer *viewer = TheHelpViewer();
    QCOMPARE(viewer->windowTitle(), "Ошибка — Справка Umbrett");
    QCOMPARE(viewer->Topic(), QString());
    const QString message = PageText(viewer);
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(
        message.contains("«" + QDir::toNativeSeparators(folder->filePath("Umbrett.hlp")) + "»"),
        qPrintable(message));
    QVERIFY2(message.contains("«F1»"), qPrintable(message));

    // The other topic of the same file is shown as ever.
    Application->HelpJump("About", {folder->path()});
    // The limits are applied to the topic asked for, so an oversized F1 does not keep About from
    // being shown.
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->Topic(), "About");
}

// The threads of this process, as the system counts them.
static int ThreadCount()
{
    // Linux keeps one folder per thread here; the dot entries would add two to the count.
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void HelpViewerTest::saysSoWhilePreparing()
{
    Jump(TwoTopics, "About");
    HelpViewer *viewer = TheHelpViewer();
    viewer->close();

    // Asked again, the window is shown at once, and says what it is doing until the topic is there.
    Application->HelpJump("F1", {folder->path()});
    // From the jump to Settled nothing may run the event loop: a wait or processEvents in between
    // could let the topic arrive and end the state that is being checked.
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->Preparing());
    QCOMPARE(viewer->windowTitle(), "Загрузка… — Справка Umbrett");
    QCOMPARE(PageText(viewer), "Загрузка раздела «F1»…");
    QCOMPARE(viewer->Topic(), QString());
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->windowTitle(), "Справка о модели — Справка Umbrett");
}

void HelpViewerTest::closingWhilePreparingLeavesNoWork()
{
    // A first jump brings the viewer up and gives it a finished topic, so the count below includes
    // any threads that stay around afterwards.
    Jump(TwoTopics, "F1");
    HelpViewer *viewer = TheHelpViewer();
    const int threads = ThreadCount();

    // A large topic, so that it is still being built when the window is closed.
    QFile file(folder->filePath("Umbrett.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string large = hostile::Everything(MaxTopicSize);
    file.write(large.data(), qint64(large.size()));
    file.close();
    Application->HelpJump("F1", {folder->path()});
    QVERIFY(viewer->Preparing());
    // Closing must end the preparing at once, as the next line checks without any wait, while the
    // threads get up to 5 s to finish.
    viewer->close();
    QVERIFY(!viewer->Preparing());

    // Not an exact match, because threads that were idle at the first count may have ended since.
    QVERIFY(QTest::qWaitFor([&] { return ThreadCount() <= threads; }, 5000));
    QTest::qWait(300); // a result that came late would be shown by now
    QVERIFY(!viewer->isVisible());
    QVERIFY(!viewer->Preparing());
    QCOMPARE(viewer->windowTitle(), "Справка о модели — Справка Umbrett"); // still the last one
    // The word does not occur in TwoTopics, so finding it would mean that the page had taken in
    // text of the abandoned topic.
    QVERIFY(!PageText(viewer).contains("цитата"));
}

UMBRETT_TEST_MAIN(HelpViewerTest)
#include "tst_help_viewer.moc"
