// Under a tiling window manager (i3) the help floats above the main window and cuts none of it.
#include "e2e/XSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <X11/keysym.h>

namespace {

const QString HelpTitle = QStringLiteral("Электрический ток в металле — Справка Umbrett");

// What i3 says of one window: where its container lies and whether it floats.
struct Placed
{
    // Stays false when the tree does not hold the window, and the other fields then keep their
    // defaults.
    bool Found = false;
    bool Floating = false;
    QRect Rect;
    // 0 when i3 reports no such property, since toInteger() falls back to 0.
    qint64 TransientFor = 0;
};

// Walks i3's layout tree depth first and fills placed only on a match. The floating flag is
// inherited: a window nested in the plain nodes of a floating container still counts as floating.
void Search(const QJsonObject &node, qint64 window, bool floating, Placed &placed)
{
    // A container without a window has null here, which reads as 0, so the id sought must not be
    // 0; the test checks both ids before it asks.
    if (node.value("window").toInteger() == window) {
        const QJsonObject r = node.value("rect").toObject();
        placed = {true, floating,
                  QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
                        r.value("height").toInt()),
                  node.value("window_properties").toObject().value("transient_for").toInteger()};
        return;
    }
    for (const QJsonValue child : node.value("nodes").toArray())
        Search(child.toObject(), window, floating, placed);
    for (const QJsonValue child : node.value("floating_nodes").toArray())
        Search(child.toObject(), window, true, placed);
}

// i3's answer to a question through its IPC socket, which i3-msg finds on the display; empty
// while i3 does not answer.
QByteArray AskI3(const XServer &server, const QString &question)
{
    QProcess ask;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", server.Name());
    ask.setProcessEnvironment(environment);
    ask.start("i3-msg", {"-t", question});
    // An i3-msg that cannot start, hangs past five seconds, crashes or exits with an error gives
    // the same empty answer, so callers can simply poll.
    if (!ask.waitForFinished(5000) || ask.exitStatus() != QProcess::NormalExit || ask.exitCode())
        return {};
    return ask.readAllStandardOutput();
}

// An empty answer parses to an empty object, in which Search matches nothing, so the result has
// Found false instead of failing.
Placed AsI3Sees(const XServer &server, Window window)
{
    Placed placed;
    Search(QJsonDocument::fromJson(AskI3(server, "get_tree")).object(), qint64(window), false,
           placed);
    return placed;
}

} // namespace

class EndToEndTilingTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    // Runs after a failed check too, since QVERIFY and QCOMPARE just return from the test method.
    void cleanup() { Stop(); }
    void helpFloatsAndTheMainWindowKeepsItsWholeTile_data();
    void helpFloatsAndTheMainWindowKeepsItsWholeTile();
};

void EndToEndTilingTest::helpFloatsAndTheMainWindowKeepsItsWholeTile_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("measurements"); // opened by Ctrl+M, else the help by F1
    QTest::newRow("the help") << HelpTitle << false;
    QTest::newRow("the measurements") << QStringLiteral("Измерения") << true;
}

// Sets up server, i3 and program one by one instead of through Start(), because i3 must already
// answer when the program opens its window. It then records the main window's tile and client
// size, opens the second window and compares both again.
void EndToEndTilingTest::helpFloatsAndTheMainWindowKeepsItsWholeTile()
{
    // Declared before manager, so the folder is removed only after manager is destroyed.
    QTemporaryDir runtime; // i3's socket, gone with the test
    server = std::make_unique<XServer>(1280, 1024);
    QVERIFY(server->Ok());
    Program manager("/usr/bin/i3", *server, {"-c", I3_CONFIG},
                    {"XDG_RUNTIME_DIR=" + runtime.path()});
    QVERIFY(WaitFor([&] { return manager.Running(); }, 2000));
    // A running process may not have its socket ready yet; an answer shows that it does.
    QVERIFY(WaitFor([&] { return !AskI3(*server, "get_version").isEmpty(); }, 5000));
    program = std::make_unique<Program>(UMBRETT_BINARY, *server);
    window = server->FindWindow("Umbrett1.0");
    QVERIFY(window);
    Placed main;
    // The window can exist before i3 has placed it. On its own it is 789 pixels wide, so more than
    // 1000 on this 1280 pixel screen means that it was stretched to a tile.
    QVERIFY2(WaitFor(
                 [&] {
                     main = AsI3Sees(*server, window);
                     return main.Found && main.Rect.width() > 1000;
                 },
                 10000),
             "i3 did not tile the main window over its workspace");
    QVERIFY(!main.Floating);
    const QSize client = server->Size(window);
    // Located only after tiling, as the click and the final overlap check use these positions.
    QVERIFY(WaitFor(
        [&] {
            screen = LocateMainWindow(*server, window);
            return screen.Found;
        },
        10000));

    QFETCH(QString, title);
    QFETCH(bool, measurements);
    if (measurements) {
        const QPoint inside = screen.FieldView().center();
        // The click gives the main window the keyboard focus; without waiting for it, Ctrl+M could
        // go elsewhere.
        server->Click(inside.x(), inside.y());
        QVERIFY(WaitFor([&] { return server->Focused() == window; }, 5000));
        server->Keys({XK_Control_L, XK_m});
    } else {
        QVERIFY(PressF1());
    }
    const Window help = server->FindWindow(title);
    QVERIFY2(help, qPrintable("no help window; seen: " + server->WindowTitles().join(", ")));
    Placed helpPlaced;
    QVERIFY(WaitFor(
        [&] {
            helpPlaced = AsI3Sees(*server, help);
            return helpPlaced.Found;
        },
        5000));
    QVERIFY2(helpPlaced.Floating, "the help is tiled beside the main window");
    QCOMPARE(helpPlaced.TransientFor, qint64(window));
    QTest::qWait(300); // a tiling would have settled
    const Placed after = AsI3Sees(*server, window);
    // i3's rectangle and the X server's client size are checked separately, so a change in either
    // one fails.
    QCOMPARE(after.Rect, main.Rect);
    QCOMPARE(server->Size(window), client);
    QVERIFY(helpPlaced.Rect.width() >= 440);
    // Over the main window, clear of Start and both panels, as the help places itself.
    const QRect outer = helpPlaced.Rect;
    // Rectangles that merely touch do not intersect: Start covers columns 666 to 752, so a help
    // window beginning at 753 passes.
    for (const QRect &part :
         {QRect(screen.At(666, 17), QSize(87, 44)), screen.MeanPanel(), screen.DriftPanel()})
        QVERIFY(!outer.intersects(part));
}

QTEST_GUILESS_MAIN(EndToEndTilingTest)
#include "tst_e2e_tiling.moc"
