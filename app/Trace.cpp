// The traced electron's path: chosen by the field view's centre or a click, kept for the last
// TraceSteps ticks, broken where the electron jumped.
#include "app/Trace.h"

#include "model/Constants.h"
#include "model/Electron.h"

#include <cstdlib>

bool Tracing = false;
int TracedElectron = 0;
std::deque<TracePoint> TracePath;

namespace {

// Longer than any step of the motion: the jump of an electron put back at the left. [px]
constexpr int LongestStep = FieldWidth / 2;

bool InView(const Electron &e)
{
    return e.x >= 0 && e.x < FieldWidth && e.y >= 0 && e.y < FieldHeight;
}

void StartPath()
{
    const Electron &e = Electrons[TracedElectron];
    TracePath.assign(1, {e.x, e.y, false});
}

} // namespace

int ElectronNearest(int x, int y)
{
    int nearest = -1;
    long nearestDistance = 0;
    bool nearestInView = false;
    for (int i = 0; i < ElectronCount; ++i) {
        const Electron &e = Electrons[i];
        const long dx = e.x - x;
        const long dy = e.y - y;
        const long distance = dx * dx + dy * dy;
        const bool inView = InView(e);
        if (nearest < 0 || (inView && !nearestInView) ||
            (inView == nearestInView && distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
            nearestInView = inView;
        }
    }
    return nearest;
}

void ToggleTracing()
{
    Tracing = !Tracing;
    TracePath.clear();
    if (!Tracing)
        return;
    TracedElectron = ElectronNearest(FieldWidth / 2, FieldHeight / 2);
    StartPath();
}

void FollowElectronNear(int x, int y)
{
    if (!Tracing)
        return;
    TracedElectron = ElectronNearest(x, y);
    StartPath();
}

void RecordTraceStep()
{
    if (!Tracing)
        return;
    const Electron &e = Electrons[TracedElectron];
    const TracePoint &last = TracePath.back();
    const bool joined =
        std::abs(e.x - last.x) <= LongestStep && std::abs(e.y - last.y) <= LongestStep;
    TracePath.push_back({e.x, e.y, joined});
    while (int(TracePath.size()) > TraceSteps + 1)
        TracePath.pop_front();
}

void RestartTrace()
{
    if (Tracing)
        StartPath();
}
