// XServer and Program: fork, exec, Xlib and XTEST.
#include "XSession.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs a private Xvfb and the program under test as child processes, and drives and watches the
// program through Xlib and XTEST. WaitFor is the polling loop behind the window search, the wait
// for exit and the search for the lattice; it tests the condition before the clock, so even a zero
// timeout gets one try. ProgramOnScreen::Start chains the rest: the server, the program on that
// server's display, the window by its title, then the ion lattice in a screen grab, from which the
// click positions follow.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

namespace {

int (*DefaultErrorHandler)(Display *, XErrorEvent *) = nullptr;

// A window may go away between listing it and reading its title; Xlib's default would end the
// test at once and leave its Xvfb and program behind.
int IgnoreVanishedWindows(Display *display, XErrorEvent *error)
{
    if (error->error_code == BadWindow)
        return 0;
    // Errors other than BadWindow still go to the handler that was installed before this one.
    return DefaultErrorHandler ? DefaultErrorHandler(display, error) : 0;
}

} // namespace

XServer::XServer(int width, int height)
{
    int pipe_fds[2];
    // Each early return leaves display_ null, which is how Ok() reports that the server did not
    // start.
    if (pipe(pipe_fds) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_fds[0]);
        const QByteArray fd = QByteArray::number(pipe_fds[1]);
        const QByteArray screen =
            QByteArray::number(width) + "x" + QByteArray::number(height) + "x24";
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
               "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        // _exit skips the exit handlers and stdio buffers the child inherited from the test. It
        // also closes the child's end of the pipe, so the parent reads end of file and gets no
        // number.
        _exit(127);
    }
    // The parent has to give up its own write end: while it stayed open, the read below would wait
    // for ever if Xvfb ended without writing.
    close(pipe_fds[1]);
    QByteArray number;
    char c;
    // Xvfb picks a free display itself and writes its number and a newline once it is ready, so
    // this read also waits for the start-up. "3" becomes the name ":3".
    while (read(pipe_fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipe_fds[0]);
    if (number.isEmpty())
        return;
    name_ = ":" + QString::fromLatin1(number);
    display_ = XOpenDisplay(name_.toLatin1().constData());
    // The handler is shared by the whole process. Installing it again for a second server would
    // store IgnoreVanishedWindows as its own fallback, and any other error would then recurse
    // without end.
    if (display_ && !DefaultErrorHandler)
        DefaultErrorHandler = XSetErrorHandler(IgnoreVanishedWindows);
}

XServer::~XServer()
{
    // The connection closes while the server is still alive; Xlib treats a lost server as fatal
    // and would end the test process. The waitpid afterwards reaps the child.
    if (display_)
        XCloseDisplay(display_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

namespace {

QString TitleOf(Display *display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    QString title;
    // The length counts 32-bit units, so up to 4096 bytes of title are read. A window without this
    // property gives an empty title.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<char *>(data), int(count));
        XFree(data);
    }
    return title;
}

// Top-level windows: children of the root, or of a window manager's frames.
void Collect(Display *display, Window window, int depth, QList<Window> &out)
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Viewable means that the window and all its ancestors are mapped, so the subtree of an
        // unmapped window can be skipped.
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            out << children[i];
            // The root's children come in at depth 0, so the search ends three levels below the
            // root. A frame is listed before the windows inside it.
            if (depth < 2)
                Collect(display, children[i], depth + 1, out);
        }
    }
    if (children)
        XFree(children);
}

} // namespace

QStringList XServer::WindowTitles() const
{
    QList<Window> windows;
    Collect(display_, DefaultRootWindow(display_), 0, windows);
    QStringList titles;
    for (Window window : windows) {
        const QString title = TitleOf(display_, window);
        if (!title.isEmpty())
            titles << title;
    }
    return titles;
}

Window XServer::FindWindow(const QString &title, int timeoutMs) const
{
    Window found = 0;
    // The tree is listed afresh on each poll, since the window may be mapped at any moment; found
    // stays 0 if time runs out.
    WaitFor(
        [&] {
            QList<Window> windows;
            Collect(display_, DefaultRootWindow(display_), 0, windows);
            for (Window window : windows)
                if (TitleOf(display_, window) == title) {
                    found = window;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

QPoint XServer::Origin(Window window) const
{
    int x = 0, y = 0;
    Window child;
    // Translating the window's own corner to the root also gives the right place when a window
    // manager has put it inside a frame.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

QSize XServer::Size(Window window) const
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

QMargins XServer::FrameExtents(Window window) const
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    QMargins extents;
    const Atom atom = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display_, window, atom, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 4) {
        // Xlib hands over format 32 data as an array of long, even where a long has 64 bits.
        const long *v = reinterpret_cast<const long *>(data);
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    }
    if (data)
        XFree(data);
    return extents;
}

QImage XServer::Grab(int x, int y, int width, int height) const
{
    XImage *image = XGetImage(display_, DefaultRootWindow(display_), x, y, unsigned(width),
                              unsigned(height), AllPlanes, ZPixmap);
    QImage result(width, height, QImage::Format_RGB32);
    if (!image) {
        result.fill(Qt::black);
        return result;
    }
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            result.setPixel(i, j, 0xFF000000u | (XGetPixel(image, i, j) & 0xFFFFFFu));
    XDestroyImage(image);
    return result;
}

Window XServer::Focused() const
{
    Window window = 0;
    int revert = 0;
    XGetInputFocus(display_, &window, &revert);
    return window;
}

void XServer::Click(int x, int y) const
{
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XServer::Key(unsigned long keysym) const
{
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

void XServer::Keys(std::initializer_list<unsigned long> keysyms) const
{
    for (unsigned long keysym : keysyms)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), True, CurrentTime);
    for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *it), False, CurrentTime);
    XFlush(display_);
}

void XServer::Close(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This asks the program to close through its own event handling; the process is not killed and
    // may take its time to end.
    event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

Program::Program(const QString &path, const XServer &server, const QStringList &arguments,
                 const QStringList &environment)
{
    pid_ = fork();
    if (pid_ == 0) {
        setenv("DISPLAY", server.Name().toLatin1().constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // No session bus: without one, libdbus would start dbus-launch and a dbus-daemon for the
        // private X server, and they would outlive the test.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // These assignments come after the settings above and so can override them. The split is
        // at the first equals sign: "A=b=c" sets A to "b=c".
        for (const QString &assignment : environment) {
            const int equals = assignment.indexOf('=');
            if (equals < 0) { // a bare name: not set at all
                unsetenv(assignment.toLocal8Bit().constData());
                continue;
            }
            setenv(assignment.left(equals).toLocal8Bit().constData(),
                   assignment.mid(equals + 1).toLocal8Bit().constData(), 1);
        }
        // storage owns the bytes that argv points into, so it is filled completely before the
        // first pointer is taken.
        QList<QByteArray> storage{path.toLocal8Bit()};
        for (const QString &argument : arguments)
            storage << argument.toLocal8Bit();
        std::vector<char *> argv;
        for (QByteArray &s : storage)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails; Wait then reports 127.
        _exit(127);
    }
}

Program::~Program()
{
    // Running also reaps a child that has already ended, so the signal cannot hit another process
    // that was given the same pid.
    if (Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Program::Running()
{
    // A status of -1 stands for not yet reaped. Once reaped, the pid is no longer ours to wait
    // for, so the stored status settles the answer.
    if (pid_ <= 0 || status_ != -1)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

int Program::Wait(int timeoutMs)
{
    if (!WaitFor([this] { return !Running(); }, timeoutMs))
        return -1;
    if (WIFEXITED(status_))
        return WEXITSTATUS(status_);
    return -2;
}

MainWindowOnScreen LocateMainWindow(const XServer &server, Window window, int scale)
{
    // An ion shows a blue centre, red beside it and its black outline exactly 10 pixels off.
    const QPoint origin = server.Origin(window);
    const QSize size = server.Size(window);
    const QImage shot = server.Grab(origin.x(), origin.y(), size.width(), size.height());
    // A probe outside the shot counts as a mismatch, which lets the pass below test pixels right
    // up to the edges.
    const auto is = [&](int x, int y, QRgb colour) {
        return shot.rect().contains(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    };
    // Where an ion's centre could be: one pass over the shot, then one look-up per ion.
    const int s = scale;
    std::vector<char> centre(std::size_t(shot.width()) * std::size_t(shot.height()));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            centre[std::size_t(y) * shot.width() + x] =
                is(x, y, 0x0000FF) && is(x - 7 * s, y, 0xFF0000) && is(x - 10 * s, y, 0) &&
                is(x + 9 * s, y, 0) && is(x, y - 10 * s, 0) && is(x, y + 9 * s, 0);
    // Rows of a lattice shifted by a whole step also match in part: take the best offset.
    MainWindowOnScreen found;
    found.Scale = scale;
    // The comparison below is strict, so at least 38 ions must match.
    int best = 37; // of 45: a passing electron may hide an ion or two
    for (int oy = 0; oy + 350 * s <= shot.height(); ++oy)
        for (int ox = 0; ox + 600 * s <= shot.width(); ++ox) {
            int matches = 0;
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 5; ++j) {
                    // The last ion lies at (590, 310) in field pixels, inside the 600 by 350 area
                    // the loops keep within the shot, so the index needs no check of its own.
                    const int x = ox + (30 + 70 * i) * s, y = oy + (30 + 70 * j) * s;
                    matches += centre[std::size_t(y) * shot.width() + x];
                }
            // On a tie the topmost, then leftmost offset stays. At scale 2 an offset one pixel
            // further on probes the same blocks and matches equally, and this keeps the block's
            // first pixel.
            if (matches > best) {
                best = matches;
                found.Found = true;
                // The field view starts at (10, 86) in the layout. At scale 1, a window at (100,
                // 50) with the lattice at offset (10, 110) gives Central (100, 74), and FieldView
                // then starts at (110, 160).
                found.Central = origin + QPoint(ox, oy) - QPoint(10, 86) * s;
            }
        }
    return found;
}

QString ProgramOnScreen::Start(const QString &path, const QStringList &arguments,
                               const QStringList &environment)
{
    server = std::make_unique<XServer>(screenSize.width(), screenSize.height());
    if (!server->Ok())
        return "Xvfb did not start";
    program = std::make_unique<Program>(path, *server, arguments, environment);
    window = server->FindWindow("Umbrett1.0");
    if (!window)
        return "no window \"Umbrett1.0\"; seen: " + server->WindowTitles().join(", ");
    // A window can be mapped before it has painted, so grabs are repeated until the lattice shows
    // or ten seconds have passed.
    const bool located = WaitFor(
        [&] {
            screen = LocateMainWindow(*server, window);
            return screen.Found;
        },
        10000);
    return located ? QString() : "the ion lattice is not on the screen";
}

void ProgramOnScreen::Stop()
{
    // The program goes first, while the display it is connected to still exists.
    program.reset();
    server.reset();
}

bool ProgramOnScreen::PressF1() const
{
    // This needs the position that a successful Start has stored in screen.
    const QPoint inside = screen.FieldView().center();
    server->Click(inside.x(), inside.y());
    // The focus follows the click at some later moment, and a key goes to whichever window has it
    // when the key arrives.
    if (!WaitFor([&] { return server->Focused() == window; }, 5000))
        return false;
    server->Key(XK_F1);
    return true;
}
