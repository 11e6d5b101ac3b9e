// A line of text that takes the size of its text.
#pragma once

#include "toolkit/TControl.h"

class TLabel : public TControl
{
public:
    TLabel(const TComponent *owner, const char *name) : TControl("label", name, owner) {}
};
