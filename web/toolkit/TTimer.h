// The window's clock: the page's interval timer, its ticks delivered like every other event.
#pragma once

#include "toolkit/TComponent.h"

#include <functional>

class TTimer : public TComponent
{
public:
    TTimer(const TComponent *owner, const char *name);

    int Interval = 1000; // [ms]
    std::function<void()> OnTimer;

    void Start();
    void Stop();
    // As Qt's timer names it, for the code both editions share: a running timer starts again.
    void setInterval(int interval);

    void Fire() override
    {
        if (OnTimer)
            OnTimer();
    }

private:
    bool running_ = false;
};
