/*
 * Keeps a process-wide screen-saver-running flag, which SystemParametersInfoA swaps and
 * screenSaverRunning reads. GetVersionExA reports version 10.0, build 0, with the platform taken
 * from the host.
 */
#include "platform/system_state.h"

#include <cstring>

#include "platform/host.h"

namespace {
bool g_screenSaverRunning = false;
}  // namespace

namespace platform {
bool screenSaverRunning() { return g_screenSaverRunning; }
DWORD SystemHost::platformId() { return VER_PLATFORM_WIN32_NT; }
}  // namespace platform

BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* pvParam, UINT /*winIni*/) {
    if (action != SPI_SETSCREENSAVERRUNNING) return FALSE;
    // The previous state is stored before the flag changes.
    if (pvParam) *static_cast<int*>(pvParam) = g_screenSaverRunning ? 1 : 0;
    g_screenSaverRunning = uiParam != 0;
    return TRUE;
}

BOOL GetVersionExA(OSVERSIONINFOA* info) {
    // A wrong size field fails before any field is written.
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return FALSE;
    info->dwMajorVersion = 10;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 0;
    info->dwPlatformId = platform::host().platformId();
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}
