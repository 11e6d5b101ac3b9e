// Starting Qt's window system: without a usable display, one line of the program's own and exit 1.
#pragma once

// While it lives, Qt's messages are held back. If Qt gives up for want of a display (none named by
// DISPLAY or WAYLAND_DISPLAY, or one that does not answer), the program prints one Russian line on
// standard error and ends with exit status 1, instead of Qt's English message and an abort that
// leaves a core file. When it goes, the messages held back are passed on as Qt would have.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
