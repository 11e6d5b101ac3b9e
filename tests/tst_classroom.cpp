// The classroom rules on their own: the scale that fits, the zoom steps, pause and single steps.
#include "app/Classroom.h"

#include <QtTest>

// Calls the classroom rules with plain numbers and checks what they return, without any window.
// Each function ending in _data fills a table, and QtTest runs the function of the same name once
// for each of its rows. The scale and zoom rules depend only on their arguments. Pause and slow
// motion are kept in the globals Paused and SlowDown, which outlast a row, so cleanup() puts them
// back after each one; otherwise a row would start with the speed the last one left.
class ClassroomTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Paused = false;
        SlowDown = 1;
    }
    void largestScale_data();
    void largestScale();
    void fittingScale_data();
    void fittingScale();
    void zoomSteps_data();
    void zoomSteps();
    void pauseHoldsTheClockAndLetsSingleStepsThrough();
    void slowMotion_data();
    void slowMotion();
};

void ClassroomTest::largestScale_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("scale");
    const QSize window(789, 537);
    // 1920 / 789 is 2.43 and 1080 / 537 is 2.01. The smaller ratio decides and is rounded down to
    // 2.
    QTest::newRow("1920 by 1080 projector") << QSize(1920, 1080) << window << 2;
    QTest::newRow("4K projector") << QSize(3840, 2160) << window << 4;
    // 3 * 789 is 2367 and 3 * 537 is 1611, so an exact fit counts. The next two rows take one
    // pixel from either side and drop to 2.
    QTest::newRow("three times, exactly") << QSize(2367, 1611) << window << 3;
    QTest::newRow("one pixel short of three, in height") << QSize(2367, 1610) << window << 2;
    QTest::newRow("one pixel short of three, in width") << QSize(2366, 1611) << window << 2;
    QTest::newRow("a tall screen: the width decides") << QSize(1080, 1920) << window << 1;
    QTest::newRow("smaller than the window: still 1") << QSize(640, 480) << window << 1;
    // An area can come out empty or negative; the scale still never goes below 1.
    QTest::newRow("no room at all") << QSize(0, -5) << window << 1;
    // A content size of 0 can't be divided by, so the answer is 1.
    QTest::newRow("no content") << QSize(1920, 1080) << QSize(0, 0) << 1;
}

void ClassroomTest::largestScale()
{
    QFETCH(QSize, area);
    QFETCH(QSize, content);
    QFETCH(int, scale);
    QCOMPARE(LargestScale(area.width(), area.height(), content.width(), content.height()), scale);
}

void ClassroomTest::fittingScale_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<double>("fits");       // the scale that fits
    QTest::addColumn<double>("fullScreen"); // the same, never below 1
    // The framed size is a little smaller, which moves the ratio: 1080 / 512 is 2.109 where 1080 /
    // 537 is 2.011.
    const QSize window(789, 537), framed(787, 512);
    QTest::newRow("XGA projector: the width decides")
        << QSize(1024, 768) << window << 1024 / 789. << 1024 / 789.;
    QTest::newRow("WXGA projector: the height decides")
        << QSize(1280, 800) << window << 800 / 537. << 800 / 537.;
    QTest::newRow("1366 by 768") << QSize(1366, 768) << window << 768 / 537. << 768 / 537.;
    QTest::newRow("1920 by 1080: 2.011 is 2") << QSize(1920, 1080) << window << 2. << 2.;
    QTest::newRow("4K: 4.022 is 4") << QSize(3840, 2160) << window << 4. << 4.;
    QTest::newRow("1920 by 1080, framed: 2.109 is 2") << QSize(1920, 1080) << framed << 2. << 2.;
    QTest::newRow("1920 by 1200: 2.235 stays")
        << QSize(1920, 1200) << window << 1200 / 537. << 1200 / 537.;
    // A ratio less than a tenth above a whole number becomes that number. A tenth of 2 is 0.2, so
    // 219 / 100 = 2.19 gives 2, while 2.2 in the next row stays.
    QTest::newRow("just below a tenth above 2") << QSize(219, 300) << QSize(100, 100) << 2. << 2.;
    QTest::newRow("a tenth above 2") << QSize(220, 300) << QSize(100, 100) << 2.2 << 2.2;
    QTest::newRow("1.05 is 1") << QSize(105, 300) << QSize(100, 100) << 1. << 1.;
    // 768 / 789 is 0.97, so the content has to shrink to fit, but full screen keeps 1.
    QTest::newRow("a tablet in portrait") << QSize(768, 1024) << window << 768 / 789. << 1.;
    QTest::newRow("a phone") << QSize(390, 844) << window << 390 / 789. << 1.;
    QTest::newRow("no room at all") << QSize(0, -5) << window << 1. << 1.;
    QTest::newRow("no content") << QSize(1920, 1080) << QSize(0, 0) << 1. << 1.;
}

void ClassroomTest::fittingScale()
{
    QFETCH(QSize, area);
    QFETCH(QSize, content);
    QFETCH(double, fits);
    QFETCH(double, fullScreen);
    // QCOMPARE allows doubles a tiny relative difference, so quotients such as 1024 / 789. need
    // not match to the last bit.
    QCOMPARE(FittingScale(area.width(), area.height(), content.width(), content.height()), fits);
    QCOMPARE(FullScreenScale(area.width(), area.height(), content.width(), content.height()),
             fullScreen);
    // The content at that scale lies within the area.
    if (area.width() > 0 && content.width() > 0) {
        // Checked with the fitting scale only: at the full-screen scale of 1 a phone's 390 pixels
        // can't hold 789. Rows without room or content are left out, as their scale of 1 is no
        // fit.
        QVERIFY(Scaled(content.width(), fits) <= area.width());
        QVERIFY(Scaled(content.height(), fits) <= area.height());
    }
}

void ClassroomTest::zoomSteps_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("1 of 3") << 1 << 3 << 2 << 1;
    QTest::newRow("2 of 3") << 2 << 3 << 3 << 1;
    QTest::newRow("at the largest") << 3 << 3 << 3 << 2;
    QTest::newRow("a screen that holds only 1") << 1 << 1 << 1 << 1;
    // Zooming in keeps 4 although the largest is 2, because limiting it to 2 would make the
    // picture smaller. Zooming out goes one step down, to 3.
    QTest::newRow("above the largest after a change of screen") << 4 << 2 << 4 << 3;
}

void ClassroomTest::zoomSteps()
{
    QFETCH(int, scale);
    QFETCH(int, largest);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(ZoomedIn(scale, largest), in);
    // Needs no largest scale; its only limit is 1 at the bottom.
    QCOMPARE(ZoomedOut(scale), out);
}

void ClassroomTest::pauseHoldsTheClockAndLetsSingleStepsThrough()
{
    int ticks = 0;
    const auto tick = [&ticks] { ++ticks; };
    QCOMPARE(QString::fromUtf8(Caption()), QString("Umbrett1.0"));
    ClockTick(tick);
    QVERIFY(!SingleStep(tick)); // outside a pause a step does nothing
    // The one tick is the clock's; the refused step did not call the function.
    QCOMPARE(ticks, 1);

    TogglePause();
    QVERIFY(Paused);
    QCOMPARE(QString::fromUtf8(Caption()), QString("Umbrett1.0 — пауза"));
    ClockTick(tick);
    ClockTick(tick);
    // Both clock ticks during the pause were dropped.
    QCOMPARE(ticks, 1);
    QVERIFY(SingleStep(tick));
    QVERIFY(SingleStep(tick));
    QCOMPARE(ticks, 3);

    TogglePause();
    QVERIFY(!Paused);
    QCOMPARE(QString::fromUtf8(Caption()), QString("Umbrett1.0"));
    ClockTick(tick);
    // 3 and one more: the ticks held back in the pause are not made up for afterwards.
    QCOMPARE(ticks, 4);
}

void ClassroomTest::slowMotion_data()
{
    QTest::addColumn<QString>("presses"); // S slower, F faster, P pause
    QTest::addColumn<int>("interval");    // [ms]
    QTest::addColumn<QString>("caption");
    QTest::newRow("normal") << "" << 100 << "Umbrett1.0";
    QTest::newRow("half") << "S" << 200 << "Umbrett1.0 — скорость 1/2";
    QTest::newRow("quarter") << "SS" << 400 << "Umbrett1.0 — скорость 1/4";
    // The third press changes nothing: the interval goes 100, 200, 400 and stops there.
    QTest::newRow("no slower than a quarter") << "SSS" << 400 << "Umbrett1.0 — скорость 1/4";
    QTest::newRow("back to half") << "SSF" << 200 << "Umbrett1.0 — скорость 1/2";
    QTest::newRow("no faster than normal") << "SFF" << 100 << "Umbrett1.0";
    QTest::newRow("paused at half") << "SP" << 200 << "Umbrett1.0 — пауза, скорость 1/2";
    // The speed can be changed during a pause too, and the caption names the pause first.
    QTest::newRow("paused at a quarter") << "PSS" << 400 << "Umbrett1.0 — пауза, скорость 1/4";
    QTest::newRow("paused at normal speed again") << "PSSFF" << 100 << "Umbrett1.0 — пауза";
}

void ClassroomTest::slowMotion()
{
    QFETCH(QString, presses);
    QFETCH(int, interval);
    QFETCH(QString, caption);
    for (const QChar press : presses) {
        if (press == 'S')
            Slower();
        else if (press == 'F')
            Faster();
        else
            TogglePause();
    }
    // Takes the normal interval and stretches it by the slow-down. A pause leaves it alone: "SP"
    // gives 200, just as "S" does.
    QCOMPARE(ClockInterval(100), interval);
    QCOMPARE(QString::fromUtf8(Caption()), caption);
}

QTEST_APPLESS_MAIN(ClassroomTest)
#include "tst_classroom.moc"
