// Runs a program on $DISPLAY, times its first painted frame from outside, lets it run, then ends it
// and prints its CPU time and peak resident memory. Used by bench/measure.sh.
//
// First painted frame: from fork() to the first moment, polled every millisecond once the
// program's top-level window is mapped, at which the X server shows a pure red (0xFF0000) pixel in
// that window. The program's ions and the yardstick's squares are red in their first frame.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0; // the window may vanish between two polls
}

// Reads the window's pixels through shared memory, so that polling costs the server little.
class Grabber
{
public:
    Grabber(Display *display, Window window) : display_(display), window_(window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || !XShmQueryExtension(display))
            return;
        image_ = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap,
                                 nullptr, &shm_, unsigned(attributes.width),
                                 unsigned(attributes.height));
        if (!image_)
            return;
        shm_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * image_->height,
                            IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char *>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr); // freed once both sides detach
    }
    ~Grabber()
    {
        if (!image_)
            return;
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    Grabber(const Grabber &) = delete;
    Grabber &operator=(const Grabber &) = delete;

    bool Ok() const { return image_ && image_->bits_per_pixel == 32; }

    bool ShowsRed()
    {
        if (!XShmGetImage(display_, window_, image_, 0, 0, AllPlanes))
            return false;
        for (int y = 0; y < image_->height; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(
                image_->data + std::size_t(y) * std::size_t(image_->bytes_per_line));
            for (int x = 0; x < image_->width; ++x)
                if ((row[x] & 0xFFFFFFu) == 0xFF0000u)
                    return true;
        }
        return false;
    }

private:
    Display *display_;
    Window window_;
    XShmSegmentInfo shm_{};
    XImage *image_ = nullptr;
};

// The program's main window: the first top-level window of at least 600 by 350 to be mapped.
bool IsMainWindow(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width >= 600 &&
           attributes.height >= 350;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "measure_run: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }

    double firstFrame = -1;
    Window window = 0;
    while (firstFrame < 0 && SecondsSince(start) < 60) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "measure_run: %s ended before its first frame\n", argv[2]);
            return 1;
        }
        while (!window && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                IsMainWindow(display, event.xmap.window))
                window = event.xmap.window;
        }
        if (window) {
            Grabber grabber(display, window);
            if (!grabber.Ok()) {
                std::fprintf(stderr, "measure_run: cannot read the window through MIT-SHM\n");
                kill(pid, SIGKILL);
                return 1;
            }
            while (!grabber.ShowsRed() && SecondsSince(start) < 60)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            firstFrame = SecondsSince(start);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (firstFrame < 0 || firstFrame >= 60) {
        std::fprintf(stderr, "measure_run: no frame of %s within 60 s\n", argv[2]);
        kill(pid, SIGKILL);
        return 1;
    }

    const double left = seconds - SecondsSince(start);
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double cpu = double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec) +
                       (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e6;
    std::printf("first_frame_ms %.1f cpu_s %.3f peak_rss_kb %ld\n", firstFrame * 1000, cpu,
                usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
