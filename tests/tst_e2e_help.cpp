// The help of the built program under a real X server: F1 opens a window of its own.
#include "e2e/XSession.h"

#include <QtTest>
#include <X11/keysym.h>

namespace {
const QString HelpTitle = QStringLiteral("Электрический ток в металле — Справка Umbrett");
}

class EndToEndHelpTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OpensTheHelpBesideTheRunningAnimation();
    void closingTheHelpLeavesTheProgramRunning();
    void closingTheMainWindowEndsTheProgramWithTheHelpOpen();
    void keepsTheStartButtonAndThePanelsInSightOnASchoolScreen_data();
    void keepsTheStartButtonAndThePanelsInSightOnASchoolScreen();

private:
    // The field view changes from tick to tick, twice over.
    bool Animates() const;
    // F1 in the main window, and the help window it opens.
    Window OpenHelp() const;
};

void EndToEndHelpTest::init()
{
    const QString failure = Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void EndToEndHelpTest::cleanup()
{
    Stop();
}

bool EndToEndHelpTest::Animates() const
{
    for (int change = 0; change < 2; ++change) {
        const QImage before = Shot(screen.FieldView());
        if (!WaitFor([&] { return Shot(screen.FieldView()) != before; }, 2000))
            return false;
    }
    return true;
}

Window EndToEndHelpTest::OpenHelp() const
{
    return PressF1() ? server->FindWindow(HelpTitle) : 0;
}

void EndToEndHelpTest::f1OpensTheHelpBesideTheRunningAnimation()
{
    const Window help = OpenHelp();
    QVERIFY2(help, qPrintable("no help window; seen: " + server->WindowTitles().join(", ")));
    QVERIFY(help != window);
    QCOMPARE(server->WindowTitles().count(HelpTitle), 1);
    QVERIFY(server->FindWindow("Umbrett1.0", 0));

    // Beside the main window, not over it, so the animation stays in sight.
    const QRect main(server->Origin(window), server->Size(window));
    const QRect beside(server->Origin(help), server->Size(help));
    QVERIFY(!main.intersects(beside));
    QVERIFY(Animates());
}

void EndToEndHelpTest::closingTheHelpLeavesTheProgramRunning()
{
    const Window help = OpenHelp();
    QVERIFY(help);
    server->Close(help);
    QVERIFY(WaitFor([&] { return !server->WindowTitles().contains(HelpTitle); }, 5000));
    QVERIFY(program->Running());
    QVERIFY(Animates());

    // The same help comes back.
    QVERIFY(OpenHelp());
    QCOMPARE(server->WindowTitles().count(HelpTitle), 1);
}

void EndToEndHelpTest::closingTheMainWindowEndsTheProgramWithTheHelpOpen()
{
    QVERIFY(OpenHelp());
    server->Close(window);
    QCOMPARE(program->Wait(10000), 0);
}

void EndToEndHelpTest::keepsTheStartButtonAndThePanelsInSightOnASchoolScreen_data()
{
    QTest::addColumn<bool>("measurements"); // opened by Ctrl+M, else the help by F1
    QTest::newRow("help") << false;
    QTest::newRow("measurements") << true;
}

void EndToEndHelpTest::keepsTheStartButtonAndThePanelsInSightOnASchoolScreen()
{
    QFETCH(bool, measurements);
    // 1024 by 768 with a window manager: no room beside the main window.
    Stop();
    server = std::make_unique<XServer>(1024, 768);
    QVERIFY(server->Ok());
    Program manager("/usr/bin/openbox", *server);
    QVERIFY(WaitFor([&] { return manager.Running(); }, 2000));
    QTest::qWait(500); // openbox takes over the screen
    program = std::make_unique<Program>(UMBRETT_BINARY, *server);
    window = server->FindWindow("Umbrett1.0");
    QVERIFY(window);
    QVERIFY(WaitFor(
        [&] {
            screen = LocateMainWindow(*server, window);
            return screen.Found;
        },
        10000));

    Window help = 0;
    if (measurements) {
        const QPoint inside = screen.FieldView().center();
        server->Click(inside.x(), inside.y());
        QVERIFY(WaitFor([&] { return server->Focused() == window; }, 5000));
        server->Keys({XK_Control_L, XK_m});
        QVERIFY(WaitFor([&] { return (help = server->FindWindow(QStringLiteral("Измерения"))); },
                        5000));
    } else {
        help = OpenHelp();
    }
    QVERIFY(help);
    QMargins frame;
    QVERIFY(WaitFor(
        [&] {
            frame = server->FrameExtents(help);
            return !frame.isNull();
        },
        5000));
    QTest::qWait(300); // placed
    const QRect outer = QRect(server->Origin(help), server->Size(help)).marginsAdded(frame);
    QVERIFY(QRect(0, 0, 1024, 768).contains(outer));
    const QList<QRect> inSight = {QRect(screen.At(666, 17), QSize(87, 44)),   // Start
                                  QRect(screen.At(658, 86), QSize(99, 15)),   // the labels
                                  QRect(screen.At(658, 207), QSize(113, 15)), //
                                  screen.MeanPanel(), screen.DriftPanel()};
    for (const QRect &part : inSight)
        QVERIFY2(!outer.intersects(part),
                 qPrintable(QString("the window at %1,%2 %3x%4 covers %5,%6")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(part.x())
                                .arg(part.y())));
    if (!measurements)
        QVERIFY(server->Size(help).width() >= 440); // 60 characters, as the in-process test shows
    QVERIFY(Animates());
}

QTEST_GUILESS_MAIN(EndToEndHelpTest)
#include "tst_e2e_help.moc"
