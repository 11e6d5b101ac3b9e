// A window of the program that belongs to the main window: the help, the measurements.
#pragma once

class QWidget;

// Marks window as transient for owner (WM_TRANSIENT_FOR on X11) before it is first shown, so
// that a tiling window manager floats it instead of cutting the main window in two, and other
// window managers keep it above its owner. Call before every show(): it does nothing more once set.
void MakeTransientFor(QWidget *window, const QWidget *owner);
