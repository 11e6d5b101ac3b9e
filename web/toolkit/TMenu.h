// The menu bar and its items; an item with a shortcut is run by that key from anywhere in the page.
#pragma once

#include "toolkit/TControl.h"

#include <functional>
#include <string>

class TMainMenu : public TControl
{
public:
    TMainMenu(const TComponent *owner, const char *name) : TControl("menubar", name, owner) {}
};

class TMenuItem : public TControl
{
public:
    // On the menu bar, or in the drop-down of another item.
    TMenuItem(const TComponent *owner, const char *name) : TControl("menuitem", name, owner) {}

    std::function<void()> OnClick;

    void SetShortCut(const std::string &key); // as the layout names it: "F1"
    const std::string &ShortCut() const { return shortcut_; }

    void Fire() override
    {
        if (OnClick)
            OnClick();
    }

    // The item that this key runs, or none.
    static TMenuItem *WithShortCut(const std::string &key);

private:
    std::string shortcut_;
};
