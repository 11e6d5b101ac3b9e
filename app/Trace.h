// Following one electron: the path of its last steps, which each edition draws over the field
// view on the screen only; the surfaces never see it.
#pragma once

#include <deque>

constexpr int TraceSteps = 100; // the path's length [ticks]

struct TracePoint
{
    int x; // the electron's centre in the field view [px]
    int y;
    bool joined; // to the point before it: false where the path starts afresh
};

extern bool Tracing;
extern int TracedElectron; // its index in Electrons
// The oldest point first; at most TraceSteps steps.
extern std::deque<TracePoint> TracePath;

// The electron in view nearest that point of the field view; with none in view, the nearest.
int ElectronNearest(int x, int y);
// Follows the electron in view nearest the field view's centre, or stops following.
void ToggleTracing();
// While tracing, follows the electron nearest that point instead, its path starting afresh.
void FollowElectronNear(int x, int y);
// After a tick: the electron's new place, joined to the last unless it was put back at the left.
void RecordTraceStep();
// After Start has scattered the electrons afresh, the path starts again where its electron is.
void RestartTrace();
