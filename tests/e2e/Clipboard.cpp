// ClipboardText: a selection request as any X client makes one, answered by the program.
#include "e2e/Clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

// Asks the owner of CLIPBOARD to convert the selection to UTF-8 and leave it in a property of a
// one-pixel window, then polls for the SelectionNotify that reports the outcome. The text is
// copied out of that property; a refusal or a timeout leaves the string empty.
std::string ClipboardText(Display *x, int timeoutMs)
{
    const Atom clipboard = XInternAtom(x, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    const Atom property = XInternAtom(x, "UMBRETT_TEST_CLIPBOARD", False);
    const Window window =
        XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0); // never mapped
    XConvertSelection(x, clipboard, utf8, property, window, CurrentTime);
    XFlush(x);
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (bool answered = false; !answered && std::chrono::steady_clock::now() < end;) {
        XEvent event;
        if (!XCheckTypedWindowEvent(x, window, SelectionNotify, &event)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        answered = true;
        // The event comes back with no property when the selection has no owner or the owner
        // cannot give UTF-8.
        if (event.xselection.property == None)
            break;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(x, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &items, &left, &data) == Success &&
            data) {
            // The format is in bits per item, so five items of format 8 make five bytes.
            text.assign(reinterpret_cast<char *>(data), items * std::size_t(format / 8));
            XFree(data);
        }
    }
    XDestroyWindow(x, window);
    XFlush(x);
    return text;
}
