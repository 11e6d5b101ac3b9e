// A visible component: its place in the window's client area, its texts and its font.
#pragma once

#include "toolkit/TComponent.h"

#include <string>

class TControl : public TComponent
{
public:
    using TComponent::TComponent;

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const std::string &caption);
    void SetHint(const std::string &hint); // shown as the element's tool tip
    void SetAccessibleName(const std::string &name);
    // A font of the layout: points at 96 px/inch become the same pixel height as on the desktop.
    void SetFont(const std::string &family, int points);
    void SetTabOrder(int order); // 0 first; controls without one take no focus
    // The help panel leaves this control in sight where the page has no room beside the window.
    void SetHelpKeepsClear();

    int Width() const { return width_; }
    int Height() const { return height_; }

protected:
    void SetSize(int width, int height);

    int width_ = 0;
    int height_ = 0;
};
