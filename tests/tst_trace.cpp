// Following one electron: its path kept and broken where it jumps, the line on the screen only,
// and the screen exactly the untraced picture again once the trace is off.
#include "ModelFixture.h"
#include "TestMain.h"
#include "WindowSnapshot.h"

#include "app/Classroom.h"
#include "app/Trace.h"
#include "model/Constants.h"
#include "toolkit/TraceOverlay.h"

#include <QScreen>

#include <memory>

namespace {

// How many pixels of the field view on the screen are not its surface pixel at scale 1.
int FieldPixelsOff(TForm1 *w)
{
    // The grab is of what the window system shows, so anything laid over Image1 is counted too,
    // which reading the surface alone would miss.
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage();
    // Image1 is not at the window's corner, so surface pixel (0, 0) is looked up at this offset in
    // the grab.
    const QPoint origin = w->Image1->mapTo(w, QPoint(0, 0));
    const Surface &surface = w->Image1->Canvas();
    // QImage::pixel returns an opaque alpha byte above the colour; the mask drops it before the
    // comparison with the surface's value.
    int off = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if ((screen.pixel(origin + QPoint(x, y)) & 0xFFFFFFu) != surface.Pixel(x, y))
                ++off;
    return off;
}

void PlaceElectron(int i, int x, int y)
{
    // Only the place is written. Speed and direction stay as they were, so a later tick moves the
    // electron on from here.
    Electrons[i].x = x;
    Electrons[i].y = y;
}

} // namespace

// Each test gets a fresh, active window from init(). The trace state lives in globals (Tracing,
// TracedElectron, TracePath), so cleanup() has to put it back by hand.
class TraceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheElectronInViewNearestTheCentre_data();
    void followsTheElectronInViewNearestTheCentre();
    void keepsTheLastHundredStepsAndBreaksAtAJump();
    void theLineIsOnTheScreenOnlyAndGoesAway_data();
    void theLineIsOnTheScreenOnlyAndGoesAway();
    void aClickFollowsTheElectronNearestIt();

private:
    // The timer's signal is raised by name, which runs the connected handler at once without
    // waiting for real time. A failing QVERIFY leaves only this helper, not the test that called
    // it.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(window->Timer1, "timeout"));
    }

    std::unique_ptr<TForm1> window;
};

void TraceTest::init()
{
    // The model is reset before the window is built, because building it already draws electrons
    // from the generator.
    ResetModel();
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TraceTest::cleanup()
{
    // The trace globals outlive the window. If Tracing stayed true, the next test's first toggle
    // would switch the trace off instead of on.
    window.reset();
    Form1 = nullptr;
    Tracing = false;
    TracePath.clear();
}

void TraceTest::followsTheElectronInViewNearestTheCentre_data()
{
    QTest::addColumn<QPoint>("near");   // electron 3's place
    QTest::addColumn<QPoint>("nearer"); // electron 7's place
    QTest::addColumn<int>("followed");
    // With the centre of the 600 x 350 field at (300, 175), electron 3 is 50 pixels away and
    // electron 7 about 11.
    QTest::newRow("the nearer of two") << QPoint(250, 175) << QPoint(310, 180) << 7;
    // The distances are 25 and 24 pixels, so a coarse comparison would not do.
    QTest::newRow("one pixel nearer") << QPoint(300, 150) << QPoint(300, 151) << 7;
    QTest::newRow("an electron out of view does not count")
        << QPoint(100, 100) << QPoint(600, 175) << 3;
    // (300, -1) is 176 pixels from the centre and (20, 20) about 320, so distance alone would
    // choose electron 7; its y of -1 rules it out.
    QTest::newRow("nor one above the field") << QPoint(20, 20) << QPoint(300, -1) << 3;
}

void TraceTest::followsTheElectronInViewNearestTheCentre()
{
    QFETCH(QPoint, near);
    QFETCH(QPoint, nearer);
    QFETCH(int, followed);
    // This row of electrons must be laid first, as it also moves 3 and 7. Its nearest member, at
    // (19, 340), is about 326 pixels from the centre, just farther than the 320 of the last data
    // row.
    for (int i = 0; i < ElectronCount; ++i)
        PlaceElectron(i, 5 + i, 340); // far from the centre, in view
    PlaceElectron(3, near.x(), near.y());
    PlaceElectron(7, nearer.x(), nearer.y());
    ToggleTracing();
    QVERIFY(Tracing);
    QCOMPARE(TracedElectron, followed);
    // Switching on records the present place at once, before any tick.
    QCOMPARE(TracePath.size(), std::size_t(1));
    QCOMPARE(QPoint(TracePath[0].x, TracePath[0].y),
             QPoint(Electrons[followed].x, Electrons[followed].y));
    ToggleTracing();
    QVERIFY(!Tracing);
    QVERIFY(TracePath.empty());
}

void TraceTest::keepsTheLastHundredStepsAndBreaksAtAJump()
{
    ToggleTracing();
    const int followed = TracedElectron;
    // More ticks than the path can hold, so that the oldest points have to drop out.
    Ticks(150);
    // A path of TraceSteps steps has one point more than it has steps.
    QCOMPARE(int(TracePath.size()), TraceSteps + 1);
    QCOMPARE(QPoint(TracePath.back().x, TracePath.back().y),
             QPoint(Electrons[followed].x, Electrons[followed].y));

    // Put back at the left from the far right, as the motion does with a wanderer.
    PlaceElectron(followed, 990, 200);
    // Recorded directly and not through a tick, which would first move the electron away from the
    // place just set.
    RecordTraceStep();
    PlaceElectron(followed, -30, 90);
    RecordTraceStep();
    // The point after the jump is kept, but no line leads to it from the point before. The next
    // one, 5 pixels right and 2 down, is joined again.
    QVERIFY(TracePath.back().joined == false);
    PlaceElectron(followed, -25, 92);
    RecordTraceStep();
    QVERIFY(TracePath.back().joined);
    QCOMPARE(int(TracePath.size()), TraceSteps + 1);

    window->Button1->click(); // Start scatters afresh: the path starts where the electron is now
    QCOMPARE(TracePath.size(), std::size_t(1));
    QCOMPARE(QPoint(TracePath[0].x, TracePath[0].y),
             QPoint(Electrons[followed].x, Electrons[followed].y));
}

void TraceTest::theLineIsOnTheScreenOnlyAndGoesAway_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("at scale 1") << 1;
    QTest::newRow("zoomed in") << 2;
}

void TraceTest::theLineIsOnTheScreenOnlyAndGoesAway()
{
    QFETCH(int, scale);
    if (scale > 1)
        window->Zoom(scale);
    // A run without the trace, for the surfaces to compare with.
    Ticks(30);
    const Snapshot untraced = Take(window.get());
    QCoreApplication::processEvents();
    if (scale == 1)
        QCOMPARE(FieldPixelsOff(window.get()), 0);

    // The second run must start from the same state as the first, so the old window goes before
    // the model is reset and the new one draws the same scatter.
    window.reset();
    Form1 = nullptr;
    ResetModel();
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (scale > 1)
        window->Zoom(scale);
    // The key goes to the native window handle, so it takes the window's own route for key events.
    QTest::keyClick(window->windowHandle(), Qt::Key_T);
    QVERIFY(Tracing);
    Ticks(30);
    QVERIFY(Take(window.get()) == untraced); // the surfaces never see the line
    // The overlay is a child of Image1. The pointer is used again after the trace is off, so this
    // relies on the overlay being hidden and not deleted.
    auto *overlay = window->Image1->findChild<TraceOverlay *>();
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(overlay->size(), window->Image1->size());
    QCoreApplication::processEvents();
    if (scale == 1)
        QVERIFY(FieldPixelsOff(window.get()) > 20); // the line shows

    QTest::keyClick(window->windowHandle(), Qt::Key_T);
    QVERIFY(!Tracing);
    QCoreApplication::processEvents();
    // Surface and screen pixels match one to one only at scale 1, so the zoom is undone before the
    // last comparison.
    if (scale > 1)
        window->Zoom(1);
    QCoreApplication::processEvents();
    QCOMPARE(FieldPixelsOff(window.get()), 0);
    QVERIFY(!overlay->isVisible());
}

void TraceTest::aClickFollowsTheElectronNearestIt()
{
    QTest::keyClick(window->windowHandle(), Qt::Key_T);
    // The electrons stand at x = 20, 55 and so on to 510, all at y = 60. Electron 11 is then taken
    // out of the row, and the click lands 3 pixels off it each way.
    for (int i = 0; i < ElectronCount; ++i)
        PlaceElectron(i, 20 + 35 * i, 60);
    PlaceElectron(11, 500, 300);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->Image1->mapTo(window.get(), QPoint(503, 297)));
    QCOMPARE(TracedElectron, 11);
    QCOMPARE(TracePath.size(), std::size_t(1));
    // The next click is exactly on electron 0, so TracedElectron would change from 11 to 0 if
    // clicks still counted.
    QTest::keyClick(window->windowHandle(), Qt::Key_T);
    // Not tracing: a click chooses nothing.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->Image1->mapTo(window.get(), QPoint(20, 60)));
    QCOMPARE(TracedElectron, 11);
}

UMBRETT_TEST_MAIN(TraceTest)
#include "tst_trace.moc"
