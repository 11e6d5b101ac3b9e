// A long run of the real window: 200,000 ticks with the buttons pressed at random, E swept wide.
#include "SoakPresses.h"
#include "TestMain.h"
#include "app/TForm1.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "model/Random.h"
#include "panel/MeanVelocity.h"

#include <QScreen>
#include <QTimer>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int Ticks = 200000;
constexpr int SettlingTicks = 1000; // caches of Qt and the allocator fill up within these
constexpr double FieldLimit = SoakPresses::FieldLimit; // E is swept out to -40 and +40 and back

// Under ASan freed blocks wait in its quarantine, so resident memory grows by design; there the
// measure is ASan's count of live heap bytes, which grows only when something is kept.
#if defined(__SANITIZE_ADDRESS__)
const char *const MemoryMeasure = "live heap bytes";
long long MemoryNow()
{
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
}
#else
// Anonymous resident memory: the heap, stacks and other private pages, without the pages of code
// and fonts mapped from files, which come in as a path first runs and are never more than the
// files.
const char *const MemoryMeasure = "anonymous resident bytes";
long long MemoryNow()
{
    long long size = 0, resident = 0, fileBacked = 0;
    std::ifstream("/proc/self/statm") >> size >> resident >> fileBacked;
    return (resident - fileBacked) * 4096;
}
#endif

// What the motion step can leave: within -10..1000 on both axes, or the re-injection point
// (-30, 90) with speed -E of that moment and direction 0; otherwise a speed drawn from 1 to 20.
QString Violation(const Electron &e, int index)
{
    const bool reinjected = e.x == -30 && e.y == 90;
    const bool inRange = e.x >= -10 && e.x <= 1000 && e.y >= -10 && e.y <= 1000;
    const bool drawnSpeed = e.speed >= 1 && e.speed <= 20 && e.speed == std::floor(e.speed);
    const bool reinjectionSpeed = e.direction == 0 && std::fabs(e.speed) <= FieldLimit + 2;
    const bool direction = e.direction >= 0 && e.direction < 6.28f;
    if ((inRange || reinjected) && (drawnSpeed || reinjectionSpeed) && direction)
        return {};
    return QString("electron %1 at (%2, %3), speed %4, direction %5")
        .arg(index)
        .arg(e.x)
        .arg(e.y)
        .arg(double(e.speed))
        .arg(double(e.direction));
}

struct Expected
{
    TImage *image;
    int width, height;
};

QList<Expected> Surfaces()
{
    return {{Form1->Image1, 600, 350},
            {Form1->Image2, 302, 19},
            {Form1->Image3, 113, 79},
            {Form1->Image4, 113, 78}};
}

QString SurfaceViolation()
{
    for (const auto &[image, width, height] : Surfaces()) {
        const Surface &canvas = image->Canvas();
        if (canvas.Width() != width || canvas.Height() != height)
            return QString("%1 is %2 by %3")
                .arg(image->objectName())
                .arg(canvas.Width())
                .arg(canvas.Height());
    }
    return {};
}

// The window as the platform holds it after the repaints: each image must show its surface.
QString ScreenViolation()
{
    const QImage screen = Form1->screen()->grabWindow(Form1->winId()).toImage();
    for (const auto &[image, width, height] : Surfaces()) {
        const Surface &canvas = image->Canvas();
        const QPoint origin = image->mapTo(Form1, QPoint(0, 0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((screen.pixel(origin + QPoint(x, y)) & 0xFFFFFFu) != canvas.Pixel(x, y))
                    return QString("%1 shows %2 at (%3, %4) where its surface has %5")
                        .arg(image->objectName())
                        .arg(screen.pixel(origin + QPoint(x, y)) & 0xFFFFFFu, 6, 16, QChar('0'))
                        .arg(x)
                        .arg(y)
                        .arg(canvas.Pixel(x, y), 6, 16, QChar('0'));
    }
    return {};
}

// Ends the process with the tick that did not return, instead of waiting for CTest's timeout.
class Watchdog
{
public:
    explicit Watchdog(const std::atomic<int> &tick) : thread_([this, &tick] { Watch(tick); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void Watch(const std::atomic<int> &tick)
    {
        constexpr auto Patience = std::chrono::seconds(60); // a tick takes well under 1 ms
        std::unique_lock<std::mutex> lock(mutex_);
        int seen = -1;
        while (!wake_.wait_for(lock, Patience, [this] { return done_; })) {
            const int now = tick.load();
            if (now == seen) {
                std::fprintf(stderr, "tick %d has not returned for a minute\n", now);
                std::abort();
            }
            seen = now;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thermalMotionNeverStops_data();
    void thermalMotionNeverStops();
    void twoHundredThousandTicks_data();
    void twoHundredThousandTicks();
};

void SoakTest::initTestCase()
{
    // One heap for every thread: the threads Qt's painting starts then add their stacks to the
    // resident memory, not a heap each.
    mallopt(M_ARENA_MAX, 1);
    Application->CreateForm(Form1);
    QVERIFY(Form1);
    Form1->Timer1->stop(); // the ticks come from the loop below
}

void SoakTest::thermalMotionNeverStops_data()
{
    QTest::addColumn<float>("field");
    QTest::newRow("E 3.01, as the program starts") << 3.01f;
    QTest::newRow("E 0, thermal motion alone") << 0.0f;
}

void SoakTest::thermalMotionNeverStops()
{
    // A lesson without input: no electron in view may keep its place for 100 ticks in a row.
    // The re-injection point (-30, 90) lies out of view and does not count.
    QFETCH(float, field);
    constexpr int LessonTicks = 60000;     // 100 minutes
    constexpr int LongestStandstill = 100; // [ticks]
    Form1->setVisible(false);
    RandomGenerator = std::mt19937();
    E = field;
    Form1->Button1->click(); // scattered afresh from the program's own sequence
    int still[ElectronCount] = {};
    TPoint last[ElectronCount];
    for (int k = 0; k < ElectronCount; ++k)
        last[k] = {Electrons[k].x, Electrons[k].y};
    long long inView = 0;
    for (int t = 0; t < LessonTicks; ++t) {
        Form1->Timer1Timer(Form1->Timer1);
        for (int k = 0; k < ElectronCount; ++k) {
            const Electron &e = Electrons[k];
            const bool visible = e.x >= 0 && e.x < FieldWidth && e.y >= 0 && e.y < FieldHeight;
            inView += visible;
            still[k] = visible && e.x == last[k].x && e.y == last[k].y ? still[k] + 1 : 0;
            last[k] = {e.x, e.y};
            if (still[k] >= LongestStandstill)
                QFAIL(qPrintable(QString("tick %1: electron %2 has stood at (%3, %4) for %5 ticks")
                                     .arg(t)
                                     .arg(k)
                                     .arg(e.x)
                                     .arg(e.y)
                                     .arg(still[k])));
        }
    }
    QVERIFY2(inView > LessonTicks, "hardly any electron was in view: nothing was watched");
}

void SoakTest::twoHundredThousandTicks_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qint64>("tolerance"); // [bytes] of growth after the settling ticks
    // Hidden, only the program's own work runs: its memory must not move by more than a page or
    // two. A leak of one smallest heap block (32 bytes) per tick would add 6 MB.
    QTest::newRow("window hidden: the model and the surfaces") << false << qint64(8192);
    // Shown, every change also goes through TImage, Qt's repaint and the platform. Qt starts up
    // to 8 painting threads of its own as it sees fit (about 50 KB each) and the heap grows in
    // 128 KB steps, so the bound is wider; a leak of a block per tick still exceeds it sixfold.
    QTest::newRow("window shown: repainted after every tick") << true << qint64(1024 * 1024);
}

void SoakTest::twoHundredThousandTicks()
{
    QFETCH(bool, shown);
    QFETCH(qint64, tolerance);
    Form1->setVisible(shown);
    QCoreApplication::processEvents();

    SoakPresses presses;
    double lowest = E, highest = E;
    bool backFromTheTop = false; // E came down to 0 after reaching +40
    long long settled = 0;
    std::atomic<int> tick{0};
    const Watchdog watchdog(tick);

    for (int t = 0; t < Ticks; ++t) {
        const bool started = presses.BeforeTick();
        backFromTheTop = backFromTheTop || (highest >= FieldLimit && E <= 0);
        lowest = std::min(lowest, double(E));
        highest = std::max(highest, double(E));

        tick = t;
        Form1->Timer1Timer(Form1->Timer1);
        if (shown)
            QCoreApplication::processEvents(); // the repaints, as the message loop does them

        for (int k = 0; k < ElectronCount; ++k) {
            const QString violation = Violation(Electrons[k], k);
            if (!violation.isEmpty())
                QFAIL(
                    qPrintable(QString("tick %1, E %2: %3").arg(t).arg(double(E)).arg(violation)));
        }
        if (!std::isfinite(MeanVx) || !std::isfinite(MeanVy))
            QFAIL(qPrintable(
                QString("tick %1: mean velocity %2, %3").arg(t).arg(MeanVx).arg(MeanVy)));
        const QString surfaces = SurfaceViolation();
        if (!surfaces.isEmpty())
            QFAIL(qPrintable(QString("tick %1: %2").arg(t).arg(surfaces)));
        if (shown && (started || t % 997 == 0)) {
            const QString screen = ScreenViolation();
            if (!screen.isEmpty())
                QFAIL(qPrintable(QString("tick %1: %2").arg(t).arg(screen)));
        }
        if (t + 1 == SettlingTicks)
            settled = MemoryNow();
    }

    QVERIFY2(lowest <= -FieldLimit && highest >= FieldLimit && backFromTheTop,
             qPrintable(QString("E ranged only from %1 to %2").arg(lowest).arg(highest)));
    const long long grown = MemoryNow() - settled;
    qInfo("%s after %d ticks: %lld, grown since then by %lld", MemoryMeasure, SettlingTicks,
          settled, grown);
    QVERIFY2(grown <= tolerance, qPrintable(QString("%1 grew by %2 after the first %3 ticks")
                                                .arg(MemoryMeasure)
                                                .arg(grown)
                                                .arg(SettlingTicks)));
}

UMBRETT_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
