// The built program under a real X server, seen and driven as a user does.
#include "e2e/XSession.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class EndToEndWindowTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtItsPlaceWithTheLattice();
    void fieldViewChangesFromTickToTick();
    void startScattersTheElectronsAfresh();
    void closingEndsTheProgramWithExitCodeZero();
    void anUnknownArgumentDoesNotStopIt();
    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();

private:
    // The window as shown, with its four images, which change at every tick, blacked out.
    QImage StillParts() const;
};

QImage EndToEndWindowTest::StillParts() const
{
    const QRect frame(server->Origin(window), server->Size(window));
    QImage shot = Shot(frame);
    QPainter painter(&shot);
    for (const QRect &image :
         {screen.FieldView(), screen.FieldBar(), screen.MeanPanel(), screen.DriftPanel()})
        painter.fillRect(image.translated(-frame.topLeft()), Qt::black);
    return shot;
}

void EndToEndWindowTest::init()
{
    const QString failure = Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void EndToEndWindowTest::cleanup()
{
    Stop();
}

void EndToEndWindowTest::opensAtItsPlaceWithTheLattice()
{
    // No window manager runs here, so the client area is the whole window.
    QCOMPARE(server->Origin(window), QPoint(40, 43));
    QCOMPARE(server->Size(window), QSize(789, 537));
    QCOMPARE(screen.FieldView().x(), 40 + 10);
    QVERIFY(screen.Central.y() > 43); // below the menu bar

    const QImage field = Shot(screen.FieldView());
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 5; ++j) {
            // A passing electron blanks at most a 10 by 10 square of the ion's 20 by 20 box.
            int red = 0;
            for (int y = 20 + 70 * j; y < 40 + 70 * j; ++y)
                for (int x = 20 + 70 * i; x < 40 + 70 * i; ++x)
                    red += (field.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
            QVERIFY2(red > 150,
                     qPrintable(QString("ion %1, %2 shows %3 red pixels").arg(i).arg(j).arg(red)));
        }
}

void EndToEndWindowTest::fieldViewChangesFromTickToTick()
{
    const QImage before = Shot(screen.FieldView());
    QVERIFY(WaitFor([&] { return Shot(screen.FieldView()) != before; }, 2000));
    const QImage after = Shot(screen.FieldView());
    QVERIFY(WaitFor([&] { return Shot(screen.FieldView()) != after; }, 2000));
}

void EndToEndWindowTest::startScattersTheElectronsAfresh()
{
    // Until the next tick the mean-velocity panel is blank and the electrons stand where the
    // scatter put them, with x below 500, so no glyph reaches past column 503. The blank lasts
    // less than a tick, so a few presses make sure it is seen.
    const QRect both = screen.FieldView().united(screen.MeanPanel());
    const QPoint field = screen.FieldView().topLeft() - both.topLeft();
    const QPoint panel = screen.MeanPanel().topLeft() - both.topLeft();
    bool seen = false;
    int farRight = 0;
    for (int attempt = 0; attempt < 8 && !seen; ++attempt) {
        QVERIFY(WaitFor([&] { return Shot(screen.MeanPanel()).pixel(52, 36) == 0xFFFF0000u; },
                        2000)); // drawn by a tick
        server->Click(screen.Start().x(), screen.Start().y());
        WaitFor(
            [&] {
                const QImage shot = Shot(both);
                for (int y = 0; y < 79; ++y)
                    for (int x = 0; x < 113; ++x)
                        if (shot.pixel(panel + QPoint(x, y)) != 0xFFFFFFFFu)
                            return false;
                seen = true;
                // Between the last two ion columns; one tick would move a glyph 23 pixels at most.
                for (int y = 0; y < 350; ++y)
                    for (int x = 530; x < 580; ++x)
                        farRight += shot.pixel(field + QPoint(x, y)) == 0xFF0000FFu;
                return true;
            },
            150);
    }
    QVERIFY2(seen, "the mean-velocity panel never showed blank after Start");
    QCOMPARE(farRight, 0);
}

void EndToEndWindowTest::closingEndsTheProgramWithExitCodeZero()
{
    server->Close(window);
    QCOMPARE(program->Wait(10000), 0);
}

void EndToEndWindowTest::anUnknownArgumentDoesNotStopIt()
{
    program.reset();
    QVERIFY(WaitFor([&] { return !server->FindWindow("Umbrett1.0", 0); }, 5000));
    program = std::make_unique<Program>(UMBRETT_BINARY, *server, QStringList{"--no-such-option"});
    QVERIFY(server->FindWindow("Umbrett1.0"));
    QVERIFY(program->Running());
}

void EndToEndWindowTest::qtOptionsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-stylesheet FILE") << QStringList{"-stylesheet", "STYLE"};
    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Другое окно"};
    QTest::newRow("-reverse, the menu to the right") << QStringList{"-reverse"};
    QTest::newRow("-style windows") << QStringList{"-style", "windows"};
    QTest::newRow("-geometry") << QStringList{"-geometry", "300x200+500+400"};
    QTest::newRow("-platform offscreen, still on the screen")
        << QStringList{"-platform", "offscreen"};
}

void EndToEndWindowTest::qtOptionsChangeNothing()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString style = folder.filePath("style.qss");
    QFile file(style);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("* { background: #00ff00; color: #ff00ff; font-size: 30px; }\n");
    file.close();
    arguments.replaceInStrings("STYLE", style);

    const QPoint origin = server->Origin(window);
    const QSize size = server->Size(window);
    const QPoint central = screen.Central;
    const QImage still = StillParts();

    program.reset();
    QVERIFY(WaitFor([&] { return !server->FindWindow("Umbrett1.0", 0); }, 5000));
    program = std::make_unique<Program>(UMBRETT_BINARY, *server, arguments);
    window = server->FindWindow("Umbrett1.0");
    QVERIFY2(window,
             qPrintable("no window \"Umbrett1.0\"; seen: " + server->WindowTitles().join(", ")));
    QVERIFY(WaitFor(
        [&] {
            screen = LocateMainWindow(*server, window);
            return screen.Found;
        },
        10000));
    QCOMPARE(server->Origin(window), origin);
    QCOMPARE(server->Size(window), size);
    QCOMPARE(screen.Central, central);
    // The menu bar at the left, the face, the labels and the buttons as without the option.
    QVERIFY(WaitFor([&] { return StillParts() == still; }, 3000));
}

QTEST_GUILESS_MAIN(EndToEndWindowTest)
#include "tst_e2e_window.moc"
