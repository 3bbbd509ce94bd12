// What the layer asks of a Windows machine beyond the system's own calls:
// the host's platform and library folder (platform/host.h), the
// screen-saver-running flag as the system keeps it, the desktop's scale, and
// the heap policy, which Windows needs none of.
#include "platform/desktop_scale.h"
#include "platform/heap_policy.h"
#include "platform/host.h"
#include "platform/system_state.h"

namespace platform {

DWORD SystemHost::platformId() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    // Every Windows this program runs on is NT-based; a failure says so too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info)) return VER_PLATFORM_WIN32_NT;
#pragma GCC diagnostic pop
    return info.dwPlatformId;
}

// LoadLibraryA searches where Windows searches; no folder of our own first.
std::string SystemHost::libraryFolder() { return std::string(); }

bool screenSaverRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) && running;
}

double desktopDpi() {
    HDC screen = GetDC(nullptr);
    if (!screen) return 0;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 0;
}

// The Windows heap gives blocks of this size back to the system on its own.
void returnLargeBlocksToTheSystem() {}

}  // namespace platform
