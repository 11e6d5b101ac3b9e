// The program's surfaces against the drawing rules applied literally, after every tick of a long
// run with presses, and a tick that allocates nothing.
#include "ModelFixture.h"
#include "PixelRules.h"
#include "SoakPresses.h"
#include "TestMain.h"

#include "model/Band.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

std::atomic<long long> Allocations{0}; // by operator new, in this whole program

// The four images as the rules draw them, operation by operation, from what the model holds.
struct Rules
{
    RuleCanvas field{FieldWidth, FieldHeight}, bar{302, 19}, mean{113, 79}, drift{113, 78};

    void DrawIon(const Ion &ion)
    {
        const int R = ion.radius, h = R / 2;
        field.Pen.Width = 1;
        field.Brush.Color = clRed;
        field.Pen.Color = clBlack;
        field.Ellipse(ion.x - R, ion.y + R, ion.x + R, ion.y - R);
        field.Pen.Width = 2;
        field.Pen.Color = clBlue;
        field.MoveTo(ion.x - h, ion.y);
        field.LineTo(ion.x + h, ion.y);
        field.MoveTo(ion.x, ion.y - h);
        field.LineTo(ion.x, ion.y + h);
    }

    void DrawElectron(TPoint at)
    {
        const int r = ElectronRadius, h = r / 2;
        field.Pen.Width = 1;
        field.Brush.Color = clBlue;
        field.Pen.Color = clBlack;
        field.Ellipse(at.x - r, at.y + r, at.x + r, at.y - r);
        field.Pen.Color = clRed;
        field.MoveTo(at.x - h, at.y);
        field.LineTo(at.x + h, at.y);
    }

    void EraseElectron(TPoint at)
    {
        const int r = ElectronRadius;
        field.Pen.Width = 1;
        field.Brush.Color = clWhite;
        field.Pen.Color = clWhite;
        field.FillRect(at.x - r, at.y - r, at.x + r, at.y + r);
        const int ox = BandOffset(at.x, OriginX, StepX), oy = BandOffset(at.y, OriginY, StepY);
        if (ox > ReachLimit || oy > ReachLimit)
            return;
        const int column = (at.x - OriginX + ElectronRadius + IonRadius - ox) / StepX;
        const int row = (at.y - OriginY + ElectronRadius + IonRadius - oy) / StepY;
        if (column >= 0 && column < IonColumns && row >= 0 && row < IonRows)
            DrawIon(Ions[column * IonRows + row]);
    }

    void DrawBar()
    {
        bar.Brush.Color = clWhite;
        bar.Pen.Color = clWhite;
        bar.FillRect(10, 1, 300, 20);
        bar.Pen.Width = 2;
        bar.Pen.Color = clBlue;
        bar.MoveTo(145, 10);
        bar.LineTo(Truncate(E * 8.0 + 145), 10);
    }

    static void DrawSegment(RuleCanvas &panel, int clearRight, int x, int y)
    {
        panel.Brush.Color = clWhite;
        panel.Pen.Color = clWhite;
        panel.FillRect(0, 0, clearRight, 100);
        panel.Pen.Width = 2;
        panel.Pen.Color = clBlue;
        panel.MoveTo(52, 36);
        panel.LineTo(x, y);
        panel.Pen.Width = 2;
        panel.Pen.Color = clRed;
        panel.MoveTo(52, 36);
        panel.LineTo(52, 36);
    }

    // Start: the field and the mean panel cleared, the lattice and the scattered electrons.
    void Start()
    {
        field.Pen.Width = 1;
        for (RuleCanvas *canvas : {&field, &mean}) {
            canvas->Brush.Color = clWhite;
            canvas->Pen.Color = clWhite;
            canvas->FillRect(0, 0, FieldWidth, FieldHeight);
        }
        for (const Ion &ion : Ions)
            DrawIon(ion);
        for (const Electron &electron : Electrons)
            DrawElectron({electron.x, electron.y});
    }

    // The tick's drawing, from the positions before it and the model after it.
    void Tick(const TPoint (&before)[ElectronCount])
    {
        for (int k = 0; k < ElectronCount; ++k) {
            EraseElectron(before[k]);
            DrawElectron({Electrons[k].x, Electrons[k].y});
        }
        const int y = Truncate(36 - MeanVy * 5.0);
        DrawSegment(mean, 150, Truncate(MeanVx * 5.0 + 52), y);
        DrawSegment(drift, 110, Truncate(E * 2.0 + 52), 36);
    }
};

bool Same(const Surface &surface, const RuleCanvas &rules)
{
    return std::memcmp(surface.Bits(), rules.Bits(), rules.Bytes()) == 0;
}

} // namespace

void *operator new(std::size_t size)
{
    ++Allocations;
    if (void *block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

class FastPathTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everySurfaceIsTheRulesAfterEveryTick();
    void aTickAllocatesNothing();

private:
    std::unique_ptr<TForm1> window;
};

void FastPathTest::init()
{
    ResetModel();
    window.reset(NewWindow());
}

void FastPathTest::cleanup()
{
    window.reset();
    Form1 = nullptr;
}

void FastPathTest::everySurfaceIsTheRulesAfterEveryTick()
{
    // The panels clear only their last segment where nothing else has drawn since, discs come
    // from kept rows, straight lines are filled as rectangles: none of it may change a pixel.
    // The presses come twenty times as often as in the long run, so that E sweeps out to -40
    // and +40 and back several times.
    constexpr int Ticks = 50000;
    Rules rules;
    rules.DrawBar();
    window->Button1Click(nullptr); // from here on the field holds only what the rules drew
    rules.Start();
    SoakPresses presses(200, 3);
    double lowest = E, highest = E;
    int starts = 0;
    for (int t = 0; t < Ticks; ++t) {
        if (presses.BeforeTick()) {
            rules.Start();
            ++starts;
        }
        rules.DrawBar(); // after a press; the same pixels again after none
        lowest = std::min(lowest, double(E));
        highest = std::max(highest, double(E));
        TPoint before[ElectronCount];
        for (int k = 0; k < ElectronCount; ++k)
            before[k] = {Electrons[k].x, Electrons[k].y};
        window->Timer1Timer(nullptr);
        rules.Tick(before);
        const std::pair<TImage *, const RuleCanvas *> images[] = {{window->Image1, &rules.field},
                                                                  {window->Image2, &rules.bar},
                                                                  {window->Image3, &rules.mean},
                                                                  {window->Image4, &rules.drift}};
        for (const auto &[image, canvas] : images)
            if (!Same(image->Canvas(), *canvas))
                QFAIL(qPrintable(QString("tick %1, E %2: %3 differs from the rules")
                                     .arg(t)
                                     .arg(double(E))
                                     .arg(image->objectName())));
    }
    QVERIFY2(lowest <= -SoakPresses::FieldLimit && highest >= SoakPresses::FieldLimit,
             qPrintable(QString("E ranged only from %1 to %2").arg(lowest).arg(highest)));
    QVERIFY2(starts >= 20, qPrintable(QString("Start was pressed only %1 times").arg(starts)));
}

void FastPathTest::aTickAllocatesNothing()
{
    // Once every surface exists and every shape has been drawn, a tick draws into what is there.
    SoakPresses presses(200, 3);
    for (int t = 0; t < 1000; ++t) {
        presses.BeforeTick();
        window->Timer1Timer(nullptr);
    }
    const long long before = Allocations;
    for (int t = 0; t < 1000; ++t)
        window->Timer1Timer(nullptr);
    QCOMPARE(Allocations - before, 0LL);
}

UMBRETT_TEST_MAIN(FastPathTest)
#include "tst_fast_paths.moc"
