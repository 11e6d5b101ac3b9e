// Where the help window goes on the screen, as plain geometry.
#pragma once

#include <QRect>
#include <QSize>

struct HelpPlacementRoom
{
    QRect Screen;    // the part of the screen windows may use
    QRect Main;      // the main window's frame
    QRect KeepClear; // what of the main window must stay in sight; may be empty
    QSize Preferred; // the help window's frame beside the main window
    QSize Minimum;   // the smallest frame in which the help is still readable
    int Gap = 0;     // [px] left between the help and the main window or what must stay in sight
};

// The help window's frame: beside the main window, at its right and with its height, where the
// screen has room for the preferred width. Else the free area left, right, above or below of
// KeepClear in which a window of at least the minimum size (and at most one and a half times the
// preferred width and the preferred height) hides least of the main window, larger windows
// winning ties. Empty where not even that fits: the window manager places the window then.
QRect PlaceHelpWindow(const HelpPlacementRoom &room);
