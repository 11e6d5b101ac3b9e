// The classroom commands on the window: full screen, zoom, pause, slow motion, single steps and
// the trace of one electron.
#include "app/Classroom.h"
#include "app/SetUp.h"
#include "app/TForm1.h"
#include "app/Trace.h"

namespace {

// Sizes as the toolkit gives them, in pixels of the layout at scale 1.
template <class Size> int LargestScaleIn(const Size &area, const Size &content)
{
    return LargestScale(area.width(), area.height(), content.width(), content.height());
}

template <class Size> double FullScreenScaleIn(const Size &area, const Size &content)
{
    return FullScreenScale(area.width(), area.height(), content.width(), content.height());
}

} // namespace

void TForm1::ToggleFullScreen()
{
    // On a 1920 by 1080 screen, content of 800 by 500 fits 2.16 times; that is under 2.2, so
    // FittingScale gives way to 2.
    if (FullScreen())
        LeaveFullScreen();
    else
        ShowFullScreen(FullScreenScaleIn(ScreenSize(), LayoutClientSize()));
}

void TForm1::ZoomIn()
{
    // The step goes from the whole part of the scale and stops at the largest whole scale that the
    // room on the screen allows.
    Zoom(ZoomedIn(int(Scale()), LargestScaleIn(RoomOnScreen(), LayoutClientSize())));
}

void TForm1::ZoomOut()
{
    Zoom(ZoomedOut(int(Scale())));
}

void TForm1::ZoomToNormal()
{
    Zoom(NormalScale);
}

bool TForm1::CanZoomIn() const
{
    // Repeats the calculation of ZoomIn, so the two must change together.
    return !FullScreen() &&
           ZoomedIn(int(Scale()), LargestScaleIn(RoomOnScreen(), LayoutClientSize())) != Scale();
}

bool TForm1::CanZoomOut() const
{
    // The command table asks this for ZoomToNormal as well.
    return !FullScreen() && Scale() != NormalScale;
}

bool TForm1::IsPaused() const
{
    return Paused;
}

void TForm1::PauseOrContinue()
{
    TogglePause();
    ShowCaption();
}

void TForm1::SlowerMotion()
{
    Slower();
    // Must follow Slower, since ClockInterval reads the new SlowDown: 100 ms becomes 200, then
    // 400, and stays there.
    Timer1->setInterval(ClockInterval(TickInterval));
    ShowCaption();
}

void TForm1::FasterMotion()
{
    Faster();
    Timer1->setInterval(ClockInterval(TickInterval));
    ShowCaption();
}

bool TForm1::CanGoSlower() const
{
    return SlowDown < LargestSlowDown;
}

bool TForm1::CanGoFaster() const
{
    return SlowDown > 1;
}

void TForm1::ToggleTrace()
{
    ToggleTracing();
    ShowTrace();
}

bool TForm1::IsTracing() const
{
    return Tracing;
}

void TForm1::Step()
{
    // While paused the timer still fires, but ClockTick drops its ticks, so only this call
    // advances the model.
    SingleStep([this] { Tick(); });
}
