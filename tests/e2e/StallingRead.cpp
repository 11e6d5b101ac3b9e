// Loaded before the program with LD_PRELOAD: a read of a file named Umbrett.hlp never returns,
// as on a network file system whose server has gone.
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const Read next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    const char name[] = "/Umbrett.hlp";
    if (length >= ssize_t(sizeof name - 1) &&
        memcmp(path + length - (sizeof name - 1), name, sizeof name - 1) == 0)
        for (;;)
            pause();
    return next(fd, buffer, count);
}
