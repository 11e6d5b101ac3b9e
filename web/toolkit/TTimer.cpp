// TTimer: setInterval on the page; a tick that falls due while a handler runs waits for it.
#include "toolkit/TTimer.h"

#include "toolkit/Page.h"

TTimer::TTimer(const TComponent *owner, const char *name) : TComponent("timer", name, owner) {}

void TTimer::Start()
{
    running_ = true;
    umbrett_start_timer(Index(), Interval);
}

void TTimer::Stop()
{
    running_ = false;
    umbrett_stop_timer(Index());
}

void TTimer::setInterval(int interval)
{
    Interval = interval;
    if (running_)
        Start();
}
