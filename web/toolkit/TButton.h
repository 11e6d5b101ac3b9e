// A push button of the page; the page clicks it with the mouse, Space, Enter and Return.
#pragma once

#include "toolkit/TControl.h"

#include <functional>

class TButton : public TControl
{
public:
    TButton(const TComponent *owner, const char *name) : TControl("button", name, owner) {}

    std::function<void()> OnClick;

    void Fire() override
    {
        if (OnClick)
            OnClick();
    }
};
