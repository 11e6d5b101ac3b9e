// The figures the help gives a class, measured on the model: presses, times, shares and leans.
#include "TestMain.h"
#include "app/TForm1.h"
#include "model/Constants.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "model/Random.h"
#include "panel/MeanVelocity.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int TicksPerSecond = 10;
constexpr int Minute = 60 * TicksPerSecond;

// Any pixel of the electron's disc lies in the field view: what a class sees.
bool InView(const Electron &e)
{
    return e.x + ElectronRadius > 0 && e.x - ElectronRadius < FieldWidth &&
           e.y + ElectronRadius > 0 && e.y - ElectronRadius < FieldHeight;
}

int CountInView()
{
    return int(std::count_if(std::begin(Electrons), std::end(Electrons), InView));
}

void Tick()
{
    Form1->Timer1Timer(Form1->Timer1);
}

void Press(TButton *button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        button->click();
}

// The program as it starts, E = 3.01, then `ticks` ticks.
void StartAndRun(int ticks)
{
    RandomGenerator = std::mt19937();
    E = 3.01f;
    Press(Form1->Button1);
    for (int t = 0; t < ticks; ++t)
        Tick();
}

// Ticks until `done`, at most `limit`.
template <typename Done> int TicksUntil(Done done, int limit)
{
    int t = 0;
    for (; !done() && t < limit; ++t)
        Tick();
    return t;
}

int Median(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Moments of a lesson at which the teacher may press: every 20 s of the first ten minutes.
std::vector<int> PressMoments()
{
    std::vector<int> moments;
    for (int t = 0; t <= 10 * Minute; t += 20 * TicksPerSecond)
        moments.push_back(t);
    return moments;
}

} // namespace

class HelpFactsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fourPressesOfMinusMakeTheStartValueNegative();
    void negativeFieldEmptiesTheFieldWithinTwoAndAHalfMinutes();
    void twoPressesOfPlusBringHalfTheElectronsBackWithinTwentySeconds();
    void reentryFromTheLeft_data();
    void reentryFromTheLeft();
    void withoutFieldAboutAThirdStaysInView();
    void withoutFieldTheMeanLeansRightAndDown();
    void largeFieldCarriesTheElectronsAlongTheTop_data();
    void largeFieldCarriesTheElectronsAlongTheTop();
};

void HelpFactsTest::initTestCase()
{
    Application->CreateForm(Form1);
    QVERIFY(Form1);
    Form1->Timer1->stop(); // the ticks come from the tests
    Form1->setVisible(false);
}

void HelpFactsTest::fourPressesOfMinusMakeTheStartValueNegative()
{
    // "From the start value it takes four presses of '-'; two give 1.01."
    StartAndRun(0);
    Press(Form1->Button2, 2);
    QCOMPARE(E, 1.01f);
    Press(Form1->Button2);
    QVERIFY(E > 0);
    Press(Form1->Button2);
    QCOMPARE(E, -0.99f);
}

void HelpFactsTest::negativeFieldEmptiesTheFieldWithinTwoAndAHalfMinutes()
{
    // "Usually after one to two minutes, at the latest after two and a half, the field is empty."
    std::vector<int> empty;
    for (const int moment : PressMoments()) {
        StartAndRun(moment);
        Press(Form1->Button2, 4);
        const int t = TicksUntil([] { return CountInView() == 0; }, 10 * Minute);
        QVERIFY2(
            t <= 150 * TicksPerSecond,
            qPrintable(QString("pressed at tick %1: empty after %2 s").arg(moment).arg(t / 10)));
        empty.push_back(t);
    }
    const int median = Median(empty);
    QVERIFY2(median >= Minute && median <= 2 * Minute, qPrintable(QString::number(median)));
}

void HelpFactsTest::twoPressesOfPlusBringHalfTheElectronsBackWithinTwentySeconds()
{
    // "At E = 1.01 half of the electrons are back within about 20 seconds."
    std::vector<int> back;
    for (const int moment : PressMoments()) {
        StartAndRun(moment);
        Press(Form1->Button2, 4);
        TicksUntil([] { return CountInView() == 0; }, 10 * Minute);
        Press(Form1->Button3, 2);
        QCOMPARE(E, 1.01f);
        const int t =
            TicksUntil([] { return CountInView() >= ElectronCount / 2 + 1; }, 10 * Minute);
        QVERIFY2(t <= 25 * TicksPerSecond,
                 qPrintable(QString("from tick %1: half back after %2 s").arg(moment).arg(t / 10)));
        back.push_back(t);
    }
    QVERIFY(Median(back) <= 20 * TicksPerSecond);
}

void HelpFactsTest::reentryFromTheLeft_data()
{
    QTest::addColumn<float>("field");
    QTest::addColumn<double>("fewestMinutes"); // the mean wait of one electron, at least
    QTest::addColumn<double>("mostMinutes");   // and at most; 0: it never comes back
    // "At E = 0 an electron that has gone comes back only after about a minute on average"; "at
    // a negative E it cannot come back at all".
    QTest::newRow("E 0") << 0.0f << 0.5 << 1.5;
    QTest::newRow("E -0.99") << -0.99f << 0.0 << 0.0;
    QTest::newRow("E -1.99") << -1.99f << 0.0 << 0.0;
    QTest::newRow("E 1.01") << 1.01f << 0.0 << 0.5;
}

void HelpFactsTest::reentryFromTheLeft()
{
    QFETCH(float, field);
    QFETCH(double, fewestMinutes);
    QFETCH(double, mostMinutes);
    // One electron waiting at the point left of the field where every departed one returns,
    // as the step leaves it there; put back after each entry.
    constexpr int Ticks = 100 * Minute;
    RandomGenerator = std::mt19937();
    E = field;
    Electron electron;
    const auto wait = [&] { electron.Init(-30, 90, -E, 0); };
    wait();
    int entries = 0;
    for (int t = 0; t < Ticks; ++t) {
        electron.Move();
        if (electron.x != -30 || electron.y != 90) {
            QVERIFY2(electron.x >= -10, qPrintable(QString::number(electron.x)));
            ++entries;
            wait();
        }
    }
    if (mostMinutes == 0.0) {
        QCOMPARE(entries, 0);
        return;
    }
    QVERIFY(entries > 0);
    const double minutes = double(Ticks) / entries / Minute;
    QVERIFY2(minutes >= fewestMinutes && minutes <= mostMinutes,
             qPrintable(QString::number(minutes)));
}

void HelpFactsTest::withoutFieldAboutAThirdStaysInView()
{
    // "Without a field ... after a couple of minutes only about a third of the electrons, or
    // fewer, can be seen in it."
    StartAndRun(0);
    Press(Form1->Button4);
    for (int t = 0; t < 2 * Minute; ++t)
        Tick();
    long long seen = 0;
    for (int t = 0; t < 8 * Minute; ++t) {
        Tick();
        seen += CountInView();
    }
    const double share = double(seen) / (8 * Minute) / ElectronCount;
    QVERIFY2(share >= 0.15 && share <= 0.4, qPrintable(QString::number(share)));
}

void HelpFactsTest::withoutFieldTheMeanLeansRightAndDown()
{
    // "Even without a field the mean velocity arrow leans slightly to the right and downward on
    // average, by about half a pixel per step to the right and a third of one down": minute by
    // minute, whenever "0" is pressed.
    for (const int moment : {0, 5 * Minute}) {
        StartAndRun(moment);
        Press(Form1->Button4);
        double totalX = 0, totalY = 0;
        for (int minute = 0; minute < 10; ++minute) {
            double x = 0, y = 0;
            for (int t = 0; t < Minute; ++t) {
                Tick();
                x += MeanVx;
                y += MeanVy;
            }
            QVERIFY2(x > 0 && y < 0,
                     qPrintable(
                         QString("minute %1: %2, %3").arg(minute).arg(x / Minute).arg(y / Minute)));
            totalX += x;
            totalY += y;
        }
        const double x = totalX / (10 * Minute), y = totalY / (10 * Minute);
        QVERIFY2(x >= 0.3 && x <= 0.8 && y >= -0.5 && y <= -0.2,
                 qPrintable(QString("%1, %2").arg(x).arg(y)));
    }
}

void HelpFactsTest::largeFieldCarriesTheElectronsAlongTheTop_data()
{
    QTest::addColumn<float>("field");
    QTest::addColumn<double>("share"); // of the electrons in view, in the top third at least
    // "At E = 20 about three quarters of the electrons in view run in the upper third of the
    // field, at E = 30 nearly all."
    QTest::newRow("E 20") << 20.0f << 0.7;
    QTest::newRow("E 30") << 30.0f << 0.9;
}

void HelpFactsTest::largeFieldCarriesTheElectronsAlongTheTop()
{
    QFETCH(float, field);
    QFETCH(double, share);
    StartAndRun(0);
    E = field;
    for (int t = 0; t < 30 * TicksPerSecond; ++t)
        Tick();
    long long seen = 0, top = 0;
    for (int t = 0; t < 5 * Minute; ++t) {
        Tick();
        for (const Electron &e : Electrons)
            if (InView(e)) {
                ++seen;
                top += e.y < FieldHeight / 3;
            }
    }
    QVERIFY(seen > 0);
    QVERIFY2(double(top) / seen >= share, qPrintable(QString::number(double(top) / seen)));
}

UMBRETT_TEST_MAIN(HelpFactsTest)
#include "tst_help_facts.moc"
