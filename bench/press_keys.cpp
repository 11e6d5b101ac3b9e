// Benchmark helper: waits for the main window on $DISPLAY, gives it the keyboard with a click in
// its field view and presses Ctrl+M, as a teacher opens the measurements window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

Window Find(Display *x, Window under, const char *title)
{
    char *name = nullptr;
    if (XFetchName(x, under, &name) && name) {
        const bool found = std::strcmp(name, title) == 0;
        XFree(name);
        if (found)
            return under;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window result = 0;
    if (XQueryTree(x, under, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !result; ++i)
            result = Find(x, children[i], title);
        XFree(children);
    }
    return result;
}

} // namespace

int main()
{
    Display *x = XOpenDisplay(nullptr);
    if (!x)
        return 2;
    Window window = 0;
    for (int tries = 0; !window && tries < 1200; ++tries, usleep(100000))
        window = Find(x, DefaultRootWindow(x), "Umbrett1.0");
    if (!window) {
        std::fprintf(stderr, "press_keys: no window \"Umbrett1.0\"\n");
        return 1;
    }
    int left = 0, top = 0;
    Window child;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child);
    XTestFakeMotionEvent(x, -1, left + 300, top + 250, 0); // in the field view
    XTestFakeButtonEvent(x, 1, True, 0);
    XTestFakeButtonEvent(x, 1, False, 0);
    XSync(x, False);
    sleep(2); // the click reaches the program, slowed down by callgrind
    const KeyCode control = XKeysymToKeycode(x, XK_Control_L), m = XKeysymToKeycode(x, XK_m);
    XTestFakeKeyEvent(x, control, True, 0);
    XTestFakeKeyEvent(x, m, True, 0);
    XTestFakeKeyEvent(x, m, False, 0);
    XTestFakeKeyEvent(x, control, False, 0);
    XSync(x, False);
    XCloseDisplay(x);
    return 0;
}
