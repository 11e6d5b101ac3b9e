// The built program under a real X server, seen and driven as a user does.
#include "e2e/XSession.h"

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
};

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

QTEST_GUILESS_MAIN(EndToEndWindowTest)
#include "tst_e2e_window.moc"
