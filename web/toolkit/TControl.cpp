// TControl: each setting goes to the page's element at once.
#include "toolkit/TControl.h"

#include "toolkit/Page.h"

#include <cmath>

void TControl::SetBounds(int left, int top, int width, int height)
{
    // The size is kept here as well as on the page because Width() and Height() answer from it;
    // TImage, for one, creates its surface at that size. The position goes to the page alone.
    width_ = width;
    height_ = height;
    umbrett_set_bounds(Index(), left, top, width, height);
}

void TControl::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    umbrett_set_size(Index(), width, height);
}

void TControl::SetCaption(const std::string &caption)
{
    umbrett_set_text(Index(), "caption", caption.c_str());
}

void TControl::SetHint(const std::string &hint)
{
    umbrett_set_text(Index(), "hint", hint.c_str());
}

void TControl::SetAccessibleName(const std::string &name)
{
    umbrett_set_text(Index(), "label", name.c_str());
}

void TControl::SetFont(const std::string &family, int points)
{
    // A point is 1/72 inch, so 9 points give 12 pixels and 10 points give 13.33, rounded to 13.
    umbrett_set_font(Index(), family.c_str(), int(std::lround(points * 96.0 / 72.0)));
}

void TControl::SetTabOrder(int order)
{
    umbrett_set_tab_order(Index(), order);
}

void TControl::SetHelpKeepsClear()
{
    umbrett_keep_clear(Index());
}
