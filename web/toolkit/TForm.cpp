// TForm: the window's element, whose components the layout places in its client area; the page
// scales it and takes it full screen, the window keeps the scale and the state.
#include "toolkit/TForm.h"

#include "app/Classroom.h"
#include "toolkit/Page.h"

TForm::TForm(TApplication * /*owner*/, const char *name) : TControl("form", name, nullptr) {}

// Hides TControl::SetCaption, which is not virtual: a call through a TControl reference would set
// "caption" instead of "title".
void TForm::SetCaption(const std::string &caption)
{
    umbrett_set_text(Index(), "title", caption.c_str());
}

void TForm::Announce(const std::string &text)
{
    umbrett_announce(text.c_str());
}

TSize TForm::Area(const char *which) const
{
    TSize size;
    umbrett_area(Index(), which, &size.Width, &size.Height);
    return size;
}

TSize TForm::LayoutClientSize() const
{
    return Area("client");
}

TSize TForm::RoomOnScreen() const
{
    return Area("room");
}

TSize TForm::ScreenSize() const
{
    return Area("screen");
}

double TForm::ShownScale() const
{
    // The full-screen scale may be a fraction and is shown as given, without ViewScale.
    if (fullScreen_)
        return scale_;
    const TSize room = RoomOnScreen(), client = LayoutClientSize();
    // The cast loses nothing, since outside full screen scale_ is whole. scale_ itself stays as
    // zoomed, so a view that grows again gets the larger scale back.
    return ViewScale(int(scale_), room.Width, room.Height, client.Width, client.Height);
}

void TForm::ShowScale() const
{
    umbrett_scale(Index(), ShownScale(), fullScreen_ ? 1 : 0);
}

void TForm::ViewChanged() const
{
    ShowScale();
}

void TForm::Zoom(int scale)
{
    if (fullScreen_ || scale == scale_)
        return;
    scale_ = scale;
    ShowScale();
}

void TForm::ShowFullScreen(double scale)
{
    if (fullScreen_)
        return;
    fullScreen_ = true;
    // Saved before scale_ is overwritten: going from 2 to a full-screen 2.5 keeps 2 here, and
    // LeaveFullScreen returns to it.
    windowedScale_ = int(scale_); // a window's scale is whole
    scale_ = scale;
    ShowScale();
}

void TForm::LeaveFullScreen()
{
    // Both the program and the page's umbrett_full_screen_left may call this; a second call
    // changes nothing.
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    scale_ = windowedScale_;
    ShowScale();
}

void TForm::AddKey(const std::string &key, const std::function<void()> &handler)
{
    keys_.emplace_back(key, handler);
}

bool TForm::RunKey(const std::string &key) const
{
    // Keys match exactly, and of two handlers for the same key the one added first runs.
    for (const auto &[name, handler] : keys_)
        if (name == key) {
            handler();
            return true;
        }
    return false;
}
