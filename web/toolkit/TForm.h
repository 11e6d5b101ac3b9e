// The window: on the page, the client area of the desktop window with its menu bar.
#pragma once

#include "toolkit/TControl.h"

class TApplication;

class TForm : public TControl
{
public:
    TForm(TApplication *owner, const char *name);

    void SetCaption(const std::string &caption); // the page's title
};
