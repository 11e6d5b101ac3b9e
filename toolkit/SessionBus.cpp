// KeepToRunningSessionBus: an address that no transport of libdbus opens, where no bus runs.
#include "toolkit/SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

void KeepToRunningSessionBus()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    // libdbus looks there itself before it autolaunches.
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat info;
        if (::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
            return;
    }
    // An unknown transport: every connection fails at once, and nothing is launched.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
