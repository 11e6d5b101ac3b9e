// Benchmarks of the window's work without the screen: a tick, the set-up, Start and the field
// buttons.
#include "app/TForm1.h"
#include "model/ExternalField.h"
#include "tests/SoakPresses.h"
#include "tests/TestMain.h"

#include <QTimer>

#include <algorithm>

#include <memory>
#include <vector>

class Benchmarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tick_data();
    void tick();
    void setUpSequence();
    void startCommand();
    void fieldButton_data();
    void fieldButton();
    void tickWithRepaint_data();
    void tickWithRepaint();
    void ticksWithPresses();
};

void Benchmarks::initTestCase()
{
    // The real window, never shown: model and drawing on its surfaces, no painting on a screen.
    Application->CreateForm(Form1);
    QVERIFY(Form1);
    Form1->Timer1->stop();
}

void Benchmarks::tick_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("ticksMeasured"); // per iteration
    QTest::newRow("first tick after set-up") << 0 << 1;
    QTest::newRow("after 1000 ticks") << 1000 << 1;
    // A tick's cost depends on how many electrons scatter and repair an ion: this row's
    // result divided by 1000 is the mean.
    QTest::newRow("1000 ticks in a row") << 0 << 1000;
}

void Benchmarks::tick()
{
    QFETCH(int, ticksBefore);
    QFETCH(int, ticksMeasured);
    for (int i = 0; i < ticksBefore; ++i)
        Form1->Timer1Timer(nullptr);
    QBENCHMARK
    {
        for (int i = 0; i < ticksMeasured; ++i)
            Form1->Timer1Timer(nullptr);
    }
}

void Benchmarks::setUpSequence()
{
    // The whole construction: Qt builds the layout's widgets, then the set-up sequence draws.
    TForm1 *const main = Form1;
    std::vector<std::unique_ptr<TForm1>> built;
    QBENCHMARK
    {
        built.emplace_back(new TForm1(Application));
    }
    built.clear();
    Form1 = main;
}

void Benchmarks::startCommand()
{
    QBENCHMARK
    {
        Form1->Button1Click(nullptr);
    }
}

void Benchmarks::fieldButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("-") << 2;
    QTest::newRow("+") << 3;
    QTest::newRow("0") << 4;
}

void Benchmarks::fieldButton()
{
    QFETCH(int, button);
    static bool high = false; // Qt Test may call this function more than once
    QBENCHMARK
    {
        // From 3.01 and 13.01 by turns, so that every "-" and "+" moves the bar; "0" after the
        // first leaves it where it is. The store costs nothing beside the drawing.
        high = !high;
        E = high ? 13.01f : 3.01f;
        switch (button) {
        case 2:
            Form1->Button2Click(nullptr);
            break;
        case 3:
            Form1->Button3Click(nullptr);
            break;
        default:
            Form1->Button4Click(nullptr);
            break;
        }
    }
}

void Benchmarks::tickWithRepaint_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("at scale 1") << 1;
    // On a projector every changed surface pixel is painted as a scale-by-scale block.
    QTest::newRow("zoomed to 2") << 2;
    QTest::newRow("zoomed to 3") << 3;
}

void Benchmarks::tickWithRepaint()
{
    // With the window shown the surfaces ask Qt to repaint what changed, as in the program; the
    // offscreen platform paints into memory, so this is the tick plus Qt's side of the screen.
    QFETCH(int, scale);
    Form1->Zoom(scale);
    Form1->show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 100; ++i) { // past what the first repaints set up once
        Form1->Timer1Timer(nullptr);
        QCoreApplication::processEvents();
    }
    QBENCHMARK
    {
        for (int i = 0; i < 100; ++i) { // the result divided by 100 is the mean
            Form1->Timer1Timer(nullptr);
            QCoreApplication::processEvents();
        }
    }
    Form1->hide();
    Form1->Zoom(1);
}

void Benchmarks::ticksWithPresses()
{
    // The long run's presses, E swept to -40 and +40 and Start now and then, without the screen:
    // bench/ticks.sh counts every tick of it on its own. No QBENCHMARK: Qt Test would run a
    // measured function twice, once to warm up.
    constexpr int Ticks = 100000;
    Form1->hide();
    SoakPresses presses;
    double lowest = E, highest = E;
    for (int t = 0; t < Ticks; ++t) {
        presses.BeforeTick();
        lowest = std::min(lowest, double(E));
        highest = std::max(highest, double(E));
        Form1->Timer1Timer(nullptr);
    }
    QVERIFY(lowest <= -SoakPresses::FieldLimit && highest >= SoakPresses::FieldLimit);
}

UMBRETT_TEST_MAIN(Benchmarks)
#include "bench_umbrett.moc"
