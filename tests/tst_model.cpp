// The metal model: bands, random draws, glyphs, erasing, placing and the motion step.
#include "ModelFixture.h"
#include "Pictures.h"
#include "TestMain.h"

#include "model/Band.h"
#include "model/Direction.h"
#include "model/Placement.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// One character stands for one pixel: K black outline, R red, B blue, and '.' a pixel the glyph
// leaves alone. Index 10 is the centre, so the ion at (100, 170) fills columns 90 to 109. The bars
// of the plus sign cover indices 10 and 11.
const QStringList IonArt = {
    ".......KKKKKK.......", ".....KKRRRRRRKK.....", "...KKRRRRRRRRRRKK...", "..KRRRRRRRRRRRRRRK..",
    "..KRRRRRRRRRRRRRRK..", ".KRRRRRRRRBBRRRRRRK.", ".KRRRRRRRRBBRRRRRRK.", "KRRRRRRRRRBBRRRRRRRK",
    "KRRRRRRRRRBBRRRRRRRK", "KRRRRRRRRRBBRRRRRRRK", "KRRRRBBBBBBBBBBRRRRK", "KRRRRBBBBBBBBBBRRRRK",
    "KRRRRRRRRRBBRRRRRRRK", ".KRRRRRRRRBBRRRRRRK.", ".KRRRRRRRRBBRRRRRRK.", "..KRRRRRRRRRRRRRRK..",
    "..KRRRRRRRRRRRRRRK..", "...KKRRRRRRRRRRKK...", ".....KKRRRRRRKK.....", ".......KKKKKK......."};

// The same code at 10 x 10 pixels, with index 5 as the centre. The minus sign is the single row 5,
// columns 3 to 6.
const QStringList ElectronArt = {"...KKKK...", ".KKBBBBKK.", ".KBBBBBBK.", "KBBBBBBBBK",
                                 "KBBBBBBBBK", "KBBRRRRBBK", "KBBBBBBBBK", ".KBBBBBBK.",
                                 ".KKBBBBKK.", "...KKKK..."};

// Goes through the global Form1, so it works only between initTestCase and cleanupTestCase.
Surface &Field()
{
    return Form1->Image1->Canvas();
}

// Fills the record without drawing the glyph, which suits the tests that look only at Move.
void Place(Electron &electron, int x, int y, float speed, float direction)
{
    electron.Init(x, y, speed, direction);
}

// The painted pixels of a glyph's art; its corners outside the disc may show anything.
bool MatchesArt(const QStringList &picture, const QStringList &art)
{
    // The loops run over the art, so the picture must be at least as large as it.
    for (int j = 0; j < art.size(); ++j)
        for (int i = 0; i < art[j].size(); ++i)
            if (art[j][i] != '.' && picture[j][i] != art[j][i])
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a test once for each row of
// its _data slot. The tests share the model's globals: E, RandomGenerator, Ions, Electrons and
// Form1. The random sequence runs on from one test to the next, so a test that needs certain draws
// must first set or search the generator's position.
class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void bandOffset_data();
    void bandOffset();
    void withinReach_data();
    void withinReach();
    void truncate_data();
    void truncate();
    void randomSequenceIsTheStandardOne();
    void randomDrawsCoverTheirRanges();
    void directionsKeepTheirCosineAndSine();

    void ionGlyph();
    void electronGlyph();
    void erase_data();
    void erase();
    void buildLattice();
    void scatterElectrons();

    void stepWithoutDrawKeepsSpeedAndDirection();
    void verticalLimits_data();
    void verticalLimits();
    void verticalLoopRepeatsUntilBelowTheTop();
    void verticalLoopTakesOneDrawFromLowDown();
    void ionLoopDrawsUntilClear();
    void standstillIsScattered_data();
    void standstillIsScattered();
    void standstillAfterADrawIsScatteredAgain();
    void newDrawTakesSpeedThenDirection();
    void reinjectionThresholds_data();
    void reinjectionThresholds();
    void verticalThresholdsAfterADraw_data();
    void verticalThresholdsAfterADraw();
    void trappedCornerReturnsReinjected();
    void reinjectedElectronStaysAtNegativeField();

private:
    // Owned by the test object from initTestCase until cleanupTestCase deletes it.
    TForm1 *window = nullptr;
};

void ModelTest::initTestCase()
{
    ResetModel();
    window = NewWindow();
    QCOMPARE(Form1, window);
}

// Qt Test calls this before each test and each data row, so a test may change E or paint the field
// without putting it back. The random generator is not reset here.
void ModelTest::init()
{
    E = 3.01f;
    Fill(Field(), clWhite);
}

void ModelTest::cleanupTestCase()
{
    delete window;
    // Clears the global as well, so that it does not point to the deleted window.
    Form1 = nullptr;
}

// The offset is the remainder of a - 15 divided by 70, with the sign C++ gives it: 85 - 15 = 70
// leaves 0, 14 - 15 = -1 stays -1. At INT_MIN the subtraction no longer fits an int. Done in a
// wider type it gives -2147483663, whose remainder is -3.
void ModelTest::bandOffset_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("offset");
    QTest::newRow("first band centre - 15") << 15 << 0;
    QTest::newRow("45, the last within reach") << 45 << 30;
    QTest::newRow("46, out of reach") << 46 << 31;
    QTest::newRow("84, out of reach") << 84 << 69;
    QTest::newRow("85, the next band") << 85 << 0;
    QTest::newRow("14: negative remainder") << 14 << -1;
    QTest::newRow("-30: re-injection x") << -30 << -45;
    QTest::newRow("650: a tenth column") << 650 << 5;
    QTest::newRow("saturated far left, no overflow") << INT_MIN << -3;
    QTest::newRow("saturated far right") << INT_MAX << 42;
}

void ModelTest::bandOffset()
{
    QFETCH(int, a);
    QFETCH(int, offset);
    // Both axes have to give the same offsets, so one table serves x and y.
    QCOMPARE(BandOffset(a, OriginX, StepX), offset);
    QCOMPARE(BandOffset(a, OriginY, StepY), offset);
}

// A position is within reach when both offsets are at most 30. A negative offset passes too: (-5,
// 10) has offsets -20 and -5. Bands go on beyond the lattice: for (650, 380) the offsets are 5 and
// 15, though no ion stands there.
void ModelTest::withinReach_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("within");
    QTest::newRow("(10, 50): y between bands") << QPoint(10, 50) << false;
    QTest::newRow("(10, 100)") << QPoint(10, 100) << true;
    QTest::newRow("(-5, 10): left of and above the lattice") << QPoint(-5, 10) << true;
    QTest::newRow("(50, 100): x between bands") << QPoint(50, 100) << false;
    QTest::newRow("(115, 325): band corners included") << QPoint(115, 325) << true;
    QTest::newRow("(116, 100)") << QPoint(116, 100) << false;
    QTest::newRow("(650, 380): no ion there, still a band") << QPoint(650, 380) << true;
}

void ModelTest::withinReach()
{
    QFETCH(QPoint, position);
    QFETCH(bool, within);
    QCOMPARE(WithinReachOfIon(position.x(), position.y()), within);
}

// Converting a double outside the int range, or NaN, to int is undefined in C++, so those inputs
// have fixed results here: the nearest int limit, and 0 for NaN. In between, the fraction is
// dropped toward zero.
void ModelTest::truncate_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("2.9") << 2.9 << 2;
    QTest::newRow("-2.9 toward zero") << -2.9 << -2;
    QTest::newRow("-10.9") << -10.9 << -10;
    QTest::newRow("-11.0") << -11.0 << -11;
    QTest::newRow("-0.99") << -0.99 << 0;
    QTest::newRow("just below the top") << 2147483646.75 << 2147483646;
    QTest::newRow("above the range saturates") << 1e20 << INT_MAX;
    QTest::newRow("below the range saturates") << -1e20 << INT_MIN;
    QTest::newRow("infinity") << double(INFINITY) << INT_MAX;
    QTest::newRow("NaN") << double(NAN) << 0;
}

void ModelTest::truncate()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(Truncate(value), result);
}

void ModelTest::randomSequenceIsTheStandardOne()
{
    // The C++ standard fixes the 10000th output of a default std::mt19937: 4123659995.
    RandomGenerator = std::mt19937();
    for (int i = 0; i < 9999; ++i)
        RandomInt();
    // RandomInt drops the lowest bit of one generator output, which keeps the result within a
    // non-negative int: 4123659995 becomes 2061829997. Had a call taken more than one output, this
    // would no longer be the 10000th.
    QCOMPARE(RandomInt(), int(4123659995u >> 1));
}

void ModelTest::randomDrawsCoverTheirRanges()
{
    // A fixed start makes the extremes below repeatable. With 6280 possible directions, 200000
    // draws are ample to meet both ends.
    RandomGenerator = std::mt19937();
    float lowSpeed = 100, highSpeed = 0, lowDirection = 100, highDirection = 0;
    for (int i = 0; i < 200000; ++i) {
        const float speed = RandomSpeed(), direction = RandomDirection();
        // Speeds are whole numbers, although they are kept as float.
        QVERIFY(speed == std::floor(speed));
        lowSpeed = std::min(lowSpeed, speed);
        highSpeed = std::max(highSpeed, speed);
        lowDirection = std::min(lowDirection, direction);
        highDirection = std::max(highDirection, direction);
    }
    QCOMPARE(lowSpeed, 1.0f);
    QCOMPARE(highSpeed, 20.0f);
    // Compares bits because -0.0f would pass an ordinary comparison with 0.0f.
    QVERIFY(SameBits(lowDirection, 0.0f));
    QVERIFY(SameBits(highDirection, 6.279f)); // never 2 pi
}

void ModelTest::ionGlyph()
{
    Fill(Field(), clWhite);
    Ion ion;
    ion.Init(100, 170);
    ion.Draw();
    QCOMPARE(Picture(Field(), 90, 160, 110, 180), IonArt);
    // The two rows just above the glyph, over 24 columns, must still be blank: nothing is painted
    // past its top edge.
    QCOMPARE(Picture(Field(), 88, 158, 112, 160),
             QStringList({QString(24, '.'), QString(24, '.')}));
}

void ModelTest::electronGlyph()
{
    Fill(Field(), clWhite);
    Electron electron;
    electron.Init(50, 60, 1, 0);
    electron.Draw();
    QCOMPARE(Picture(Field(), 45, 55, 55, 65), ElectronArt);
    // Blanking exactly the square that Erase blanks leaves nothing of the glyph.
    electron.Erase();
    // At x = 50 the offset is 35, between bands, so Erase has no ion to redraw here. The fresh
    // surface supplies the blank 20 x 20 picture to compare with.
    QCOMPARE(Picture(Field(), 40, 50, 60, 70), Picture(Surface(20, 20)));
}

// The ion index is 5 * column + row, where column and row are (x - 15) / 70 and (y - 15) / 70,
// truncated toward zero. For (-30, 90), -45 / 70 gives column 0 and 75 / 70 gives row 1, hence ion
// 1. At -55 the quotient is exactly -1, which names no ion, just as row 5 and column 9 do not.
void ModelTest::erase_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("redrawn"); // index of the ion redrawn, -1 for none
    QTest::newRow("(50, 100): x between bands") << QPoint(50, 100) << -1;
    QTest::newRow("(-30, 90): re-injection point, ion (30, 100)") << QPoint(-30, 90) << 1;
    QTest::newRow("(100, -10): above the field, ion (100, 30)") << QPoint(100, -10) << 5;
    QTest::newRow("(95, 95): on ion (100, 100)") << QPoint(95, 95) << 6;
    QTest::newRow("(590, 310): last ion") << QPoint(590, 310) << 44;
    QTest::newRow("(100, 380): row 5") << QPoint(100, 380) << -1;
    QTest::newRow("(650, 100): column 9") << QPoint(650, 100) << -1;
    QTest::newRow("(-55, 100): column -1") << QPoint(-55, 100) << -1;
    QTest::newRow("(100, -55): row -1") << QPoint(100, -55) << -1;
}

void ModelTest::erase()
{
    QFETCH(QPoint, position);
    QFETCH(int, redrawn);
    BuildLattice();
    Fill(Field(), clBlack); // anything Erase paints shows against black
    Electron electron;
    electron.Init(position.x(), position.y(), 1, 0);
    electron.Erase();

    // The expected picture is built independently: black all over, then the white 10 x 10 square,
    // then the ion on top. Comparing the whole field also catches paint in places that should be
    // untouched.
    Surface expected(FieldWidth, FieldHeight);
    Fill(expected, clBlack);
    expected.Brush.Color = clWhite;
    expected.FillRect(position.x() - 5, position.y() - 5, position.x() + 5, position.y() + 5);
    QStringList picture = Picture(expected);
    if (redrawn >= 0) {
        const Ion &ion = Ions[redrawn];
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 20; ++i)
                if (IonArt[j][i] != '.')
                    picture[ion.y - 10 + j][ion.x - 10 + i] = IonArt[j][i];
    }
    QCOMPARE(Picture(Field()), picture);
}

void ModelTest::buildLattice()
{
    Fill(Field(), clWhite);
    BuildLattice();
    // Ions lie 70 apart from (30, 30), column by column, so the one in column i and row j has
    // index 5 * i + j: index 5 starts column 1 at (100, 30), and 44 is 5 * 8 + 4.
    const Ion first[5] = {Ions[0], Ions[1], Ions[4], Ions[5], Ions[44]};
    QCOMPARE(QPoint(first[0].x, first[0].y), QPoint(30, 30));
    QCOMPARE(QPoint(first[1].x, first[1].y), QPoint(30, 100)); // a column's ions lie together
    QCOMPARE(QPoint(first[2].x, first[2].y), QPoint(30, 310));
    QCOMPARE(QPoint(first[3].x, first[3].y), QPoint(100, 30));
    QCOMPARE(QPoint(first[4].x, first[4].y), QPoint(590, 310));
    for (const Ion &ion : Ions)
        QCOMPARE(ion.radius, IonRadius);

    QStringList picture = Picture(Surface(FieldWidth, FieldHeight));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 5; ++j)
            for (int r = 0; r < 20; ++r)
                picture[20 + 70 * j + r].replace(20 + 70 * i, 20, IonArt[r]);
    QCOMPARE(Picture(Field()), picture);

    BuildLattice(); // again: the same records and the same picture
    QCOMPARE(Picture(Field()), picture);
    QCOMPARE(Ions[44].x, 590);
}

void ModelTest::scatterElectrons()
{
    RandomGenerator.discard(1234);
    // The copy replays the numbers that ScatterElectrons is about to take, without disturbing the
    // model's own sequence.
    std::mt19937 copy = RandomGenerator;
    Fill(Field(), clWhite);
    ScatterElectrons();
    for (const Electron &electron : Electrons) {
        // Four draws per electron: direction, speed, y, x.
        const float direction = DirectionOf(copy());
        const float speed = SpeedOf(copy());
        const int y = Raw(copy()) % 400;
        const int x = Raw(copy()) % 500;
        QVERIFY(SameBits(electron.direction, direction));
        QVERIFY(SameBits(electron.speed, speed));
        QCOMPARE(QPoint(electron.x, electron.y), QPoint(x, y));
        QCOMPARE(electron.radius, ElectronRadius);
    }
    // Equal states prove that four numbers per electron were taken and no more.
    QVERIFY(copy == RandomGenerator);
    // Every glyph is drawn: the last one lies on top of all the others.
    const Electron &last = Electrons[ElectronCount - 1];
    // The glyph must lie inside the field to be read back whole. Whether it does depends on the
    // generator's position on entry, so a change in the numbers drawn earlier can move this
    // electron.
    QVERIFY(last.x >= 5 && last.y >= 5 && last.y + 5 <= FieldHeight); // as this sequence has it
    // MatchesArt leaves out the corners because electrons drawn earlier may show through there.
    QVERIFY(
        MatchesArt(Picture(Field(), last.x - 5, last.y - 5, last.x + 5, last.y + 5), ElectronArt));
}

void ModelTest::stepWithoutDrawKeepsSpeedAndDirection()
{
    E = 0;
    Electron electron;
    Place(electron, 50, 60, 1, 0);
    // ValuesTakenSince compares against this saved state to tell how many numbers Move took.
    const std::mt19937 before = RandomGenerator;
    electron.Move();
    QCOMPARE(QPoint(electron.x, electron.y), QPoint(51, 60));
    QCOMPARE(electron.speed, 1.0f);
    QCOMPARE(electron.direction, 0.0f);
    QCOMPARE(ValuesTakenSince(before), 0LL);

    E = 3.01f; // drift: 50 + 1 + 3.01 truncates to 54
    Place(electron, 50, 60, 1, 0);
    electron.Move();
    QCOMPARE(QPoint(electron.x, electron.y), QPoint(54, 60));
}

// With direction 0 and E = 0, the new y (ny) equals the starting y, so the rows test the limits
// directly: 5 < ny < 345 passes without a draw.
void ModelTest::verticalLimits_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("draws");
    QTest::newRow("ny 6 passes") << 6 << false;
    QTest::newRow("ny 344 passes") << 344 << false;
    QTest::newRow("ny 5 breaks the top limit") << 5 << true;
    QTest::newRow("ny 345 breaks the bottom limit") << 345 << true;
}

void ModelTest::verticalLimits()
{
    QFETCH(int, y);
    QFETCH(bool, draws);
    E = 0;
    Electron electron;
    Place(electron, 50, y, 1, 0); // x 51 lies between bands: no ion decides
    const std::mt19937 before = RandomGenerator;
    electron.Move();
    const long long taken = ValuesTakenSince(before);
    if (!draws) {
        QCOMPARE(QPoint(electron.x, electron.y), QPoint(51, y));
        QCOMPARE(taken, 0LL);
    } else {
        QVERIFY(taken >= 2);
        // A draw is a pair, speed and direction, so the count must be even.
        QCOMPARE(taken % 2, 0LL);
        // What was stored comes from the speed and direction left in the record.
        QCOMPARE(QPoint(electron.x, electron.y),
                 Candidate(50, y, electron.speed, electron.direction, E));
    }
}

void ModelTest::verticalLoopRepeatsUntilBelowTheTop()
{
    // From y = 3 a draw can give ny of 0 or less: the loop draws again. It ends at ny of 1 to 5
    // although that still breaks the limits, and the ion loop takes it (x is clear of bands).
    E = 0;
    const auto clearOfIons = [](QPoint p) { return !WithinReachOfIon(p.x(), p.y()); };
    // Moves the generator to a place where the next two draws fit the condition. The second must
    // also be clear of ions, or the ion loop would take a third draw and spoil the count of 4.
    QVERIFY(PositionGeneratorFor(2, [&](const std::vector<Draw> &d) {
        const QPoint first = Candidate(50, 3, d[0].speed, d[0].direction, 0);
        const QPoint second = Candidate(50, 3, d[1].speed, d[1].direction, 0);
        return first.y() <= 0 && second.y() >= 1 && second.y() <= 5 && clearOfIons(second);
    }));
    std::mt19937 copy = RandomGenerator;
    const std::mt19937 before = RandomGenerator;
    Electron electron;
    Place(electron, 50, 3, 1, 0); // first candidate (51, 3) breaks the top limit
    electron.Move();
    QCOMPARE(ValuesTakenSince(before), 4LL);
    // Skips the speed and direction of the rejected first draw.
    copy.discard(2);
    // The initialisers run from left to right, so speed takes the first number and direction the
    // second. Swapping them would swap the two values.
    const float speed = SpeedOf(copy()), direction = DirectionOf(copy());
    QCOMPARE(electron.speed, speed);
    QCOMPARE(electron.direction, direction);
    QCOMPARE(QPoint(electron.x, electron.y), Candidate(50, 3, speed, direction, 0));
    QVERIFY(electron.y >= 1 && electron.y <= 5);
}

void ModelTest::verticalLoopTakesOneDrawFromLowDown()
{
    // From y of 21 or more every candidate has ny of 1 or more: one draw, even to 345 or more.
    E = 0;
    // The longest step is 20, so y = 21 can rise no further than 1. That ends the vertical loop
    // after one draw, although the chosen draw breaks the bottom limit again.
    QVERIFY(PositionGeneratorFor(1, [](const std::vector<Draw> &d) {
        const QPoint p = Candidate(50, 340, d[0].speed, d[0].direction, 0);
        return p.y() >= 345 && !WithinReachOfIon(p.x(), p.y());
    }));
    const std::mt19937 before = RandomGenerator;
    Electron electron;
    Place(electron, 50, 340, 10, 4.712f); // straight down to 350
    electron.Move();
    QCOMPARE(ValuesTakenSince(before), 2LL);
    QVERIFY(electron.y >= 345); // stored below the field view
    QCOMPARE(QPoint(electron.x, electron.y),
             Candidate(50, 340, electron.speed, electron.direction, 0));
}

void ModelTest::ionLoopDrawsUntilClear()
{
    E = 0;
    Electron electron;
    for (int run = 0; run < 50; ++run) {
        // Around the ion at (100, 100), x and y from 85 to 115 are within reach. A step must
        // therefore get past 15 pixels along one axis, and slower draws are rejected. The 50 runs
        // go on through the sequence and so meet different numbers of rejections.
        Place(electron, 100, 100, 1, 0); // (101, 100): on an ion
        const std::mt19937 before = RandomGenerator;
        electron.Move();
        QVERIFY(ValuesTakenSince(before) >= 2);
        QVERIFY(!WithinReachOfIon(electron.x, electron.y));
        QCOMPARE(QPoint(electron.x, electron.y),
                 Candidate(100, 100, electron.speed, electron.direction, 0));
    }
}

void ModelTest::standstillIsScattered_data()
{
    // Places clear of the bands and inside the limits, where only the standstill calls for a draw.
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("direction");
    QTest::addColumn<float>("field");
    QTest::newRow("speed 3, direction 3.2 against E 3.01")
        << QPoint(50, 60) << 3.0f << 3.2f << 3.01f;
    QTest::newRow("speed 1, direction 5.5 at E 0") << QPoint(50, 60) << 1.0f << 5.5f << 0.0f;
    QTest::newRow("x 0, a small step to the left") << QPoint(0, 60) << 1.0f << 3.3f << 0.0f;
}

void ModelTest::standstillIsScattered()
{
    QFETCH(QPoint, position);
    QFETCH(float, speed);
    QFETCH(float, direction);
    QFETCH(float, field);
    E = field;
    // Checks the premise first: the given speed and direction really leave the electron in place,
    // and no ion is there to call for the draw instead.
    QCOMPARE(Candidate(position.x(), position.y(), speed, direction, field), position);
    QVERIFY(!WithinReachOfIon(position.x(), position.y()));
    // The draw the sequence offers next leads somewhere else, clear of ions and limits.
    QVERIFY(PositionGeneratorFor(1, [&](const std::vector<Draw> &d) {
        const QPoint p = Candidate(position.x(), position.y(), d[0].speed, d[0].direction, field);
        // The bound on x matters for the row starting at x = 0, where a step of up to 20 to the
        // left could end in re-injection and overwrite the drawn speed and direction.
        return p != position && !WithinReachOfIon(p.x(), p.y()) && p.y() > 5 && p.y() < 345 &&
               p.x() >= -10;
    }));
    std::mt19937 copy = RandomGenerator;
    const std::mt19937 before = RandomGenerator;
    Electron electron;
    Place(electron, position.x(), position.y(), speed, direction);
    electron.Move();
    QCOMPARE(ValuesTakenSince(before), 2LL);
    const float drawnSpeed = SpeedOf(copy()), drawnDirection = DirectionOf(copy());
    QVERIFY(SameBits(electron.speed, drawnSpeed));
    QVERIFY(SameBits(electron.direction, drawnDirection));
    const QPoint moved(electron.x, electron.y);
    QCOMPARE(moved, Candidate(position.x(), position.y(), drawnSpeed, drawnDirection, field));
    QVERIFY(moved != position);
}

void ModelTest::standstillAfterADrawIsScatteredAgain()
{
    // A drawn speed and direction that would leave the electron in place are drawn again.
    E = 0;
    const QPoint position(50, 60);
    // The first draw must stand still and the second must be accepted, so Move has to take exactly
    // two draws, or 4 values.
    QVERIFY(PositionGeneratorFor(2, [&](const std::vector<Draw> &d) {
        const QPoint first = Candidate(50, 60, d[0].speed, d[0].direction, 0);
        const QPoint second = Candidate(50, 60, d[1].speed, d[1].direction, 0);
        return first == position && second != position &&
               !WithinReachOfIon(second.x(), second.y()) && second.y() > 5 && second.y() < 345;
    }));
    std::mt19937 copy = RandomGenerator;
    const std::mt19937 before = RandomGenerator;
    Electron electron;
    Place(electron, 50, 60, 1, 5.5f); // still where it stands
    electron.Move();
    QCOMPARE(ValuesTakenSince(before), 4LL);
    copy.discard(2);
    const float speed = SpeedOf(copy()), direction = DirectionOf(copy());
    QVERIFY(SameBits(electron.speed, speed));
    QVERIFY(SameBits(electron.direction, direction));
    QCOMPARE(QPoint(electron.x, electron.y), Candidate(50, 60, speed, direction, 0));
}

void ModelTest::newDrawTakesSpeedThenDirection()
{
    E = 0;
    QVERIFY(PositionGeneratorFor(1, [](const std::vector<Draw> &d) {
        const QPoint p = Candidate(100, 100, d[0].speed, d[0].direction, 0);
        // A drawn speed of 1 is ruled out because it would equal the starting speed and could not
        // show that a new one was stored.
        return !WithinReachOfIon(p.x(), p.y()) && p.y() > 5 && p.y() < 345 && d[0].speed != 1;
    }));
    std::mt19937 copy = RandomGenerator;
    Electron electron;
    Place(electron, 100, 100, 1, 0);
    electron.Move();
    QCOMPARE(electron.speed, SpeedOf(copy()));
    QCOMPARE(electron.direction, DirectionOf(copy()));
    QVERIFY(copy == RandomGenerator);
}

// The thresholds apply to the truncated x: below -10 or above 1000 is re-injected. So -11 + 0.1 =
// -10.9 becomes -10 and stays, while 996 + 2 + 3.01 = 1001.01 becomes 1001 and does not.
void ModelTest::reinjectionThresholds_data()
{
    // Steps without a draw, direction 0: y = 60 lies between bands, so no ion decides.
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("field");
    QTest::addColumn<bool>("reinjected");
    QTest::newRow("x -10 stays") << -12 << 2.0f << 0.0f << false;
    QTest::newRow("x -11 re-injected") << -13 << 2.0f << 0.0f << true;
    QTest::newRow("a sum of -10.9 truncates to -10 and stays") << -11 << 0.1f << 0.0f << false;
    QTest::newRow("a sum of -11.0 is -11, re-injected") << -12 << 1.0f << 0.0f << true;
    QTest::newRow("a negative field's -10.1 stays") << -11 << 1.5f << -0.6f << false;
    QTest::newRow("x 1000 stays") << 998 << 2.0f << 0.0f << false;
    QTest::newRow("x 1001 re-injected") << 999 << 2.0f << 0.0f << true;
    QTest::newRow("drift past 1000 re-injected") << 996 << 2.0f << 3.01f << true;
}

void ModelTest::reinjectionThresholds()
{
    QFETCH(int, x);
    QFETCH(float, speed);
    QFETCH(float, field);
    QFETCH(bool, reinjected);
    E = field;
    Electron electron;
    Place(electron, x, 60, speed, 0);
    const std::mt19937 before = RandomGenerator;
    electron.Move();
    QCOMPARE(ValuesTakenSince(before), 0LL);
    if (reinjected) {
        QCOMPARE(QPoint(electron.x, electron.y), QPoint(-30, 90));
        // Re-injection sets the speed to -E. At field 0 that is -0.0f, which only a comparison of
        // bits tells from 0.0f.
        QVERIFY(SameBits(electron.speed, -field));
        QCOMPARE(electron.direction, 0.0f);
    } else {
        QCOMPARE(electron.y, 60);
        // Adds in double, as the data rows assume, and truncates once at the end.
        QCOMPARE(electron.x, Truncate(double(speed) + x + field));
        QCOMPARE(electron.speed, speed);
    }
}

void ModelTest::verticalThresholdsAfterADraw_data()
{
    QTest::addColumn<int>("startY");
    QTest::addColumn<int>("candidateY");
    QTest::addColumn<bool>("reinjected");
    QTest::newRow("y 1000 stays") << 995 << 1000 << false;
    QTest::newRow("y 1001 re-injected") << 995 << 1001 << true;
}

void ModelTest::verticalThresholdsAfterADraw()
{
    QFETCH(int, startY);
    QFETCH(int, candidateY);
    QFETCH(bool, reinjected);
    E = 0;
    // Looks for a draw that lands exactly on the wanted y. Bands continue this far down: (1000 -
    // 15) % 70 is 5, within reach vertically, so the electron is clear only if its x lies between
    // bands.
    QVERIFY(PositionGeneratorFor(1, [&](const std::vector<Draw> &d) {
        const QPoint p = Candidate(50, startY, d[0].speed, d[0].direction, 0);
        return p.y() == candidateY && !WithinReachOfIon(p.x(), p.y());
    }));
    Electron electron;
    Place(electron, 50, startY, 1, 0); // far below the field: the limits call for a draw
    electron.Move();
    if (reinjected)
        QCOMPARE(QPoint(electron.x, electron.y), QPoint(-30, 90));
    else
        QCOMPARE(electron.y, candidateY);
}

void ModelTest::trappedCornerReturnsReinjected()
{
    // From (5, 20) every candidate of every speed lies within reach of an ion: the ion loop
    // gives up after 10,000 draws and the electron comes back at the re-injection point.
    E = 3.01f;
    const std::mt19937 before = RandomGenerator;
    Electron electron;
    // From here x can range from -11.99 to 28.01 and y from 0 to 40, so the offsets are at most 13
    // and 25, both under the reach of 30.
    Place(electron, 5, 20, 1, 0); // first candidate (9, 20) passes the limits
    electron.Move();
    // 10,000 draws of two numbers each. The second argument lets the count go beyond the expected
    // 20,000, so that a larger number would show as well.
    QCOMPARE(ValuesTakenSince(before, 30000), 20000LL);
    QCOMPARE(QPoint(electron.x, electron.y), QPoint(-30, 90));
    QVERIFY(SameBits(electron.speed, -3.01f));
    QCOMPARE(electron.direction, 0.0f);
    electron.Move(); // and it moves on from there
    // The next step either gets clear of the ions or ends in another re-injection, which puts x
    // back at -30.
    QVERIFY(!WithinReachOfIon(electron.x, electron.y) || electron.x == -30);
}

void ModelTest::reinjectedElectronStaysAtNegativeField()
{
    // With E = -0.99 no candidate from (-30, 90) reaches x = -10: re-injected at every step.
    E = -0.99f;
    Electron electron;
    Place(electron, -30, 90, 0.99f, 0);
    // To leave the band around y = 90, a step must rise by more than 5, which leaves at most about
    // 19.4 of a step of 20 for x. That gives -30 + 19.4 - 0.99 = -11.6, truncated to -11 and so
    // re-injected. Candidates that stay in the band are refused by the ion loop.
    for (int step = 0; step < 100; ++step) {
        electron.Move();
        QCOMPARE(QPoint(electron.x, electron.y), QPoint(-30, 90));
        QVERIFY(SameBits(electron.speed, 0.99f));
    }
}

void ModelTest::directionsKeepTheirCosineAndSine()
{
    // Kept or not, the values are those of std::cos and std::sin to the bit, asked once or twice.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<float> directions;
    for (int k = 0; k < 6280; ++k)
        directions.push_back(float(double(k) / 1000)); // every direction a draw gives
    // Values that no draw gives: negative zero, points between the thousandths, 6.28 just past the
    // last drawn direction, and others outside the range. They must not be answered with the
    // values of a neighbouring direction.
    for (const float other : {-0.0f, 1e-9f, 0.0015f, 3.14159265f, 6.2795f, 6.28f, 7.5f, -1.0f})
        directions.push_back(other);
    // The second pass asks again after all directions have been asked once, so a kept value that
    // was overwritten or mixed up would show.
    for (int pass = 0; pass < 2; ++pass)
        for (const float d : directions) {
            const CosSin value = CosSinOf(d);
            QVERIFY2(same(value.cos, std::cos(double(d))) && same(value.sin, std::sin(double(d))),
                     qPrintable(QString::number(double(d), 'g', 10)));
        }
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it.
UMBRETT_TEST_MAIN(ModelTest)
#include "tst_model.moc"
