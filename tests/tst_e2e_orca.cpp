// The built program heard through Orca, Debian's screen reader, under a real X server and a
// private session bus: what Orca speaks is read from its debug log.
#include "e2e/XSession.h"

#include <QtTest>

#include <X11/keysym.h>

#include <unistd.h>

namespace {

// What Orca has spoken since the start of its log: the texts of its "SPEECH OUTPUT" lines.
class OrcaLog
{
public:
    explicit OrcaLog(const QString &path) : path_(path) {}

    QStringList Spoken() const
    {
        QFile file(path_);
        QStringList spoken;
        if (!file.open(QIODevice::ReadOnly))
            return spoken;
        static const QRegularExpression line(
            QStringLiteral("SPEECH OUTPUT: '(.*)' ?\\[?\\{'established"));
        for (const QString &text : QString::fromUtf8(file.readAll()).split('\n'))
            if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
                spoken << match.captured(1);
        return spoken;
    }
    // Whether Orca speaks a text that contains what, after the first `after` texts.
    bool Speaks(const QString &what, qsizetype after, int timeoutMs = 10000) const
    {
        return WaitFor(
            [&] {
                const QStringList spoken = Spoken();
                for (qsizetype i = after; i < spoken.size(); ++i)
                    if (spoken[i].contains(what))
                        return true;
                return false;
            },
            timeoutMs);
    }
    qsizetype Count() const { return Spoken().size(); }
    QString Since(qsizetype after) const { return Spoken().mid(after).join(" | "); }

private:
    QString path_;
};

} // namespace

class EndToEndOrcaTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fieldButtonsPressedFromTheKeyboardAreFollowedByTheNewE();
    void flatReviewReadsTheValuesWithTheirNames();
    void helpLinksAreAnnouncedAndFollowed();
    void measurementsAreReadWithTheirNames();

private:
    // Orca, then the program, each on the private bus; empty, or what did not come up.
    QString StartBoth();
    // Tab from the window's first button to the one of that name, as Orca announces it.
    bool TabTo(const QString &name);
    // Tab in the help from link to link, each announced as a link, to the one of that text.
    bool TabToLink(const QString &text);
    // Orca's flat review, by its desktop keys (the keypad without Num Lock): the current line,
    // then so many lines up and as many more down; what Orca said meanwhile.
    QString FlatReview(int linesUp, int linesDown);
    void Press(unsigned long keysym, int waitMs = 400) const
    {
        server->Key(keysym);
        QTest::qWait(waitMs);
    }

    QTemporaryDir home_;
    std::unique_ptr<Program> orca_;
    std::unique_ptr<OrcaLog> log_;
};

void EndToEndOrcaTest::initTestCase()
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty() || bus.startsWith("disabled"))
        QFAIL("needs a private session bus: run under dbus-run-session");
    QVERIFY(QFileInfo::exists("/usr/bin/orca"));
    QVERIFY(home_.isValid());
}

void EndToEndOrcaTest::init()
{
    const QString failure = StartBoth();
    QVERIFY2(failure.isEmpty(), qPrintable(failure + ": " + (log_ ? log_->Since(0) : QString())));
}

void EndToEndOrcaTest::cleanup()
{
    Stop();
    orca_.reset();
}

QString EndToEndOrcaTest::StartBoth()
{
    static int run = 0;
    const QString folder = home_.filePath(QString::number(++run));
    QDir().mkpath(folder + "/prefs");
    QDir().mkpath(folder + "/runtime");
    QFile::setPermissions(folder + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString logPath = folder + "/orca.log";
    log_ = std::make_unique<OrcaLog>(logPath);
    // Orca runs the customisations of its settings folder at start: its log is to be read as it
    // is written, line by line.
    QFile customizations(folder + "/prefs/orca-customizations.py");
    if (!customizations.open(QIODevice::WriteOnly))
        return "no settings folder for Orca";
    customizations.write("import orca.debug\n"
                         "if orca.debug.debugFile:\n"
                         "    orca.debug.debugFile.reconfigure(line_buffering=True)\n");
    customizations.close();
    // Orca will not start while another runs for the same user, on whatever display and bus:
    // the only Orcas this one is to look for are those this test started.
    QDir().mkpath(folder + "/bin");
    QFile pgrep(folder + "/bin/pgrep");
    if (!pgrep.open(QIODevice::WriteOnly))
        return "no folder for Orca's pgrep";
    pgrep.write(
        QStringLiteral("#!/bin/sh\nexec /usr/bin/pgrep -P %1 \"$@\"\n").arg(getpid()).toUtf8());
    pgrep.close();
    pgrep.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList session = {"DBUS_SESSION_BUS_ADDRESS=" +
                                     qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                 "HOME=" + folder, "XDG_RUNTIME_DIR=" + folder + "/runtime",
                                 "XDG_CONFIG_HOME=" + folder + "/config", "LC_ALL=C.UTF-8"};

    server = std::make_unique<XServer>(screenSize.width(), screenSize.height());
    if (!server->Ok())
        return "Xvfb did not start";
    // Orca first, so that the program finds a screen reader listening as it starts. One that ends
    // at once is reaped at once and tried again.
    for (int attempt = 0;; ++attempt) {
        orca_ = std::make_unique<Program>(
            "/usr/bin/orca", *server,
            QStringList{"-u", folder + "/prefs", "--debug-file=" + logPath},
            session + QStringList{"PATH=" + folder + "/bin:" + qEnvironmentVariable("PATH")});
        const bool ended =
            !WaitFor([&] { return !orca_->Running() || log_->Count() > 0; }, 20000) ||
            !orca_->Running();
        if (!ended)
            break; // Orca says that it runs
        if (attempt == 10)
            return "Orca did not start";
        QTest::qWait(1000);
    }
    program = std::make_unique<Program>(UMBRETT_BINARY, *server, QStringList{},
                                        session + QStringList{"LANGUAGE=ru"});
    window = server->FindWindow("Umbrett1.0");
    if (!window)
        return "no window";
    if (!WaitFor(
            [&] {
                screen = LocateMainWindow(*server, window);
                return screen.Found;
            },
            10000))
        return "the lattice is not on the screen";
    // Without a window manager a click gives the window the keyboard.
    const QPoint inside = screen.FieldView().center();
    server->Click(inside.x(), inside.y());
    if (!WaitFor([&] { return server->Focused() == window; }, 5000))
        return "the window did not take the keyboard";
    // Orca has found the window: what follows is heard in its turn.
    if (!log_->Speaks("Umbrett1.0", 0))
        return "Orca did not find the window";
    QTest::qWait(500);
    return {};
}

bool EndToEndOrcaTest::TabTo(const QString &name)
{
    for (int tab = 0; tab < 5; ++tab) {
        const qsizetype before = log_->Count();
        Press(XK_Tab, 0);
        if (log_->Speaks(name, before, 3000))
            return true;
    }
    return false;
}

bool EndToEndOrcaTest::TabToLink(const QString &text)
{
    for (int tab = 0; tab < 8; ++tab) {
        const qsizetype before = log_->Count();
        Press(XK_Tab, 0);
        if (!log_->Speaks(" link", before, 3000))
            return false; // the focus went somewhere that is not a link
        if (log_->Speaks(text + " link", before, 500))
            return true;
    }
    return false;
}

QString EndToEndOrcaTest::FlatReview(int linesUp, int linesDown)
{
    const qsizetype before = log_->Count();
    Press(XK_KP_Up, 600);
    for (int line = 0; line < linesUp; ++line)
        Press(XK_KP_Home, 500);
    for (int line = 0; line < linesDown; ++line)
        Press(XK_KP_Page_Up, 500);
    return log_->Since(before);
}

void EndToEndOrcaTest::fieldButtonsPressedFromTheKeyboardAreFollowedByTheNewE()
{
    QVERIFY2(TabTo("+ Увеличивает напряженность"), qPrintable(log_->Since(0)));
    qsizetype before = log_->Count();
    Press(XK_space);
    QVERIFY2(log_->Speaks("E = 4,01", before), qPrintable(log_->Since(before)));
    before = log_->Count();
    Press(XK_space);
    QVERIFY2(log_->Speaks("E = 5,01", before), qPrintable(log_->Since(before)));

    QVERIFY2(TabTo("0 Обнуляет напряженность"), qPrintable(log_->Since(before)));
    before = log_->Count();
    Press(XK_Return);
    QVERIFY2(log_->Speaks("E = 0", before), qPrintable(log_->Since(before)));

    // Back to "-": the control's own description again, and its press told.
    server->Keys({XK_Shift_L, XK_Tab});
    QTest::qWait(300);
    server->Keys({XK_Shift_L, XK_Tab});
    before = log_->Count();
    QVERIFY2(log_->Speaks("- Уменьшает напряженность", before - 4),
             qPrintable(log_->Since(before - 4)));
    Press(XK_space);
    QVERIFY2(log_->Speaks("E = -1", before), qPrintable(log_->Since(before)));
    // Once per press.
    QTest::qWait(1500);
    QCOMPARE(log_->Spoken().mid(before).filter("E = -1").size(), 1);

    // A click on "+" is told too.
    before = log_->Count();
    server->Click(screen.Plus().x(), screen.Plus().y());
    QVERIFY2(log_->Speaks("E = 0", before), qPrintable(log_->Since(before)));
}

void EndToEndOrcaTest::flatReviewReadsTheValuesWithTheirNames()
{
    QVERIFY(TabTo("Запуск"));
    QTest::qWait(1500); // a second's motion told
    const QString heard = FlatReview(4, 9);
    QVERIFY2(heard.contains("E(внеш): 3,01"), qPrintable(heard));
    QVERIFY2(heard.contains("Средняя скорость: vx = "), qPrintable(heard));
    QVERIFY2(heard.contains("Дрейфовая скорость: E = 3,01"), qPrintable(heard));
    QVERIFY2(heard.contains("Поле: ионы и электроны, в поле "), qPrintable(heard));
}

void EndToEndOrcaTest::helpLinksAreAnnouncedAndFollowed()
{
    qsizetype before = log_->Count();
    server->Key(XK_F1);
    QVERIFY2(log_->Speaks("Электрический ток в металле heading", before),
             qPrintable(log_->Since(before)));
    QTest::qWait(500);

    // Link by link, each heard as one, to the one that leads to "About".
    before = log_->Count();
    QVERIFY2(TabToLink("«О программе»"), qPrintable(log_->Since(before)));

    // Followed: the new topic's title.
    before = log_->Count();
    Press(XK_Return);
    QVERIFY2(log_->Speaks("О программе heading", before), qPrintable(log_->Since(before)));

    // Its link back, then the headings of the topic it leads to.
    before = log_->Count();
    QVERIFY2(TabToLink("«Справка»"), qPrintable(log_->Since(before)));
    Press(XK_Return);
    QVERIFY2(log_->Speaks("Электрический ток в металле heading", before),
             qPrintable(log_->Since(before)));
    before = log_->Count();
    Press(XK_h);
    QVERIFY2(log_->Speaks("Что показывает окно heading", before), qPrintable(log_->Since(before)));
    Press(XK_h);
    QVERIFY2(log_->Speaks("Управление heading", before), qPrintable(log_->Since(before)));
    before = log_->Count();
    server->Keys({XK_Shift_L, XK_h});
    QVERIFY2(log_->Speaks("Что показывает окно heading", before), qPrintable(log_->Since(before)));
}

void EndToEndOrcaTest::measurementsAreReadWithTheirNames()
{
    QTest::qWait(1500); // a second's values
    qsizetype before = log_->Count();
    server->Keys({XK_Control_L, XK_m});
    QVERIFY2(log_->Speaks("Измерения", before), qPrintable(log_->Since(before)));
    QTest::qWait(1500);
    // The window opens on the first plot; Tab reaches the next: its name, then the plot told in
    // words.
    before = log_->Count();
    Press(XK_Tab, 1000);
    QVERIFY2(log_->Speaks("Ток против E", before), qPrintable(log_->Since(before)));
    QVERIFY2(log_->Speaks("Точек: 1, последняя при E = 3,01: ", before),
             qPrintable(log_->Since(before)));
    // The flat review reads the values above it, each with its name.
    const QString heard = FlatReview(6, 6);
    QVERIFY2(heard.contains("Время, с: "), qPrintable(heard));
    QVERIFY2(heard.contains("E: 3,01"), qPrintable(heard));
    QVERIFY2(heard.contains("Ток, электронов/с: "), qPrintable(heard));
}

QTEST_GUILESS_MAIN(EndToEndOrcaTest)
#include "tst_e2e_orca.moc"
