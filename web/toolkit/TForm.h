// The window: on the page, the client area of the desktop window with its menu bar, shown at a
// whole-number scale in the page (below 1 in a view too small for it) and at the scale that fits
// full screen, with keys of its own.
#pragma once

#include "toolkit/TControl.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TApplication;

// A size in pixels of the layout at scale 1, each of which the page shows as a whole number of
// device pixels.
struct TSize
{
    int Width = 0;
    int Height = 0;

    // As the desktop's sizes name them, for the code both editions share.
    int width() const { return Width; }
    int height() const { return Height; }
};

class TForm : public TControl
{
public:
    TForm(TApplication *owner, const char *name);

    void SetCaption(const std::string &caption); // the page's title
    // Told by the page's one polite live region, which a screen reader speaks where it is.
    void Announce(const std::string &text);

    // The client area at scale 1, menu bar included.
    TSize LayoutClientSize() const;
    // Room for the client area outside full screen: the browser's view of the page.
    TSize RoomOnScreen() const;
    TSize ScreenSize() const; // the whole screen, which full screen covers

    double Scale() const { return scale_; }
    // Outside full screen: the content at another scale. Ignored in full screen.
    void Zoom(int scale);
    // The scale the page shows: in a window the zoom's as far as the view holds it (ViewScale).
    double ShownScale() const;
    // The browser's view or its zoom changed: the page shows the window at the scale that holds.
    void ViewChanged() const;

    // Full screen, as the browser's Fullscreen API gives it, with the content at that scale,
    // centred on the face colour. Leaving restores the scale it had; the page leaves it too when
    // the browser does (its own Esc) or refuses it.
    void ShowFullScreen(double scale);
    void LeaveFullScreen();
    bool FullScreen() const { return fullScreen_; }

    // A key of the window, named as the layout names shortcuts ("F11", "Ctrl+Plus"), which works
    // whatever has the focus in the page.
    void AddKey(const std::string &key, const std::function<void()> &handler);
    // Runs the handler of that key: whether there is one.
    bool RunKey(const std::string &key) const;

private:
    TSize Area(const char *which) const;
    void ShowScale() const;

    double scale_ = 1;
    bool fullScreen_ = false;
    int windowedScale_ = 1; // what leaving full screen returns to
    std::vector<std::pair<std::string, std::function<void()>>> keys_;
};
