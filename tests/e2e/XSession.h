// End-to-end testing through a real X server: a private Xvfb, the built program, pixels and input.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <memory>

// As Xlib declares them; Xlib itself stays out of files that include Qt after this one.
typedef struct _XDisplay Display;
typedef unsigned long Window;

// A private Xvfb on a free display, started for one test and killed with it.
class XServer
{
public:
    XServer(int width = 1280, int height = 1024);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool Ok() const { return display_ != nullptr; }
    QString Name() const { return name_; } // ":N"
    Display *X() const { return display_; }

    // The top-level window whose title is title, waiting up to timeoutMs for it to be mapped.
    Window FindWindow(const QString &title, int timeoutMs = 10000) const;
    QStringList WindowTitles() const;   // of the mapped top-level windows
    QPoint Origin(Window window) const; // of its client area on the screen
    QSize Size(Window window) const;
    // The frame a window manager put around the window (_NET_FRAME_EXTENTS), empty if none.
    QMargins FrameExtents(Window window) const;
    QImage Grab(int x, int y, int width, int height) const; // of the screen
    Window Focused() const; // the window that has the keyboard, as the server sees it

    void Click(int x, int y) const; // left button, through the XTEST extension
    void Key(unsigned long keysym) const;
    // Keys held together, pressed in order and let go in reverse: {XK_Control_L, XK_Right}.
    void Keys(std::initializer_list<unsigned long> keysyms) const;
    void Close(Window window) const; // as a window manager's close button does

private:
    pid_t pid_ = -1;
    QString name_;
    Display *display_ = nullptr;
};

// A program started on a given X server, with no session bus, killed if it outlives the test.
class Program
{
public:
    // environment: "NAME=value" sets, a bare "NAME" unsets.
    Program(const QString &path, const XServer &server, const QStringList &arguments = {},
            const QStringList &environment = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit code, or -1 if it had not ended within timeoutMs, or -2 if a signal ended it.
    int Wait(int timeoutMs);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Waits for a condition, polling every 20 ms.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs);

// Where the main window's components stand on the screen, found from the ion lattice it shows.
struct MainWindowOnScreen
{
    bool Found = false;
    QPoint Central; // top-left of the area below the menu bar, where the layout's positions start
    int Scale = 1;  // screen pixels per layout pixel

    QPoint At(int x, int y) const { return Central + QPoint(x, y) * Scale; }
    QRect Area(int x, int y, int width, int height) const
    {
        return {At(x, y), QSize(width, height) * Scale};
    }
    QRect FieldView() const { return Area(10, 86, 600, 350); }
    QRect FieldBar() const { return Area(190, 60, 302, 19); }
    QRect MeanPanel() const { return Area(658, 112, 113, 79); }
    QRect DriftPanel() const { return Area(658, 233, 113, 78); }
    QPoint Start() const { return At(666 + 43, 17 + 22); }
    QPoint Minus() const { return At(190 + 9, 26 + 13); }
    QPoint Plus() const { return At(474 + 9, 26 + 13); }
    QPoint Zero() const { return At(328 + 9, 26 + 13); }
};
// The lattice looked for with each field pixel shown as a scale-by-scale block.
MainWindowOnScreen LocateMainWindow(const XServer &server, Window window, int scale = 1);

// The program started on a private X server, its main window found and located on the screen.
// A test class takes it as a base, so that its cases name server, program, window and screen.
struct ProgramOnScreen
{
    QSize screenSize{1280, 1024}; // of the X server that Start starts
    std::unique_ptr<XServer> server;
    std::unique_ptr<Program> program;
    Window window = 0;
    MainWindowOnScreen screen;

    // Empty once the main window is up and located, or what went wrong.
    QString Start(const QString &path, const QStringList &arguments = {},
                  const QStringList &environment = {});
    void Stop(); // the program, then its server

    QImage Shot(const QRect &area) const
    {
        return server->Grab(area.x(), area.y(), area.width(), area.height());
    }
    // F1 as a user presses it: a click into the field view first, since without a window
    // manager that is what gives the window the keyboard, and a key that came before would find
    // no active window for its shortcut. False if the window never took the keyboard.
    bool PressF1() const;
};
