// System state: the screen-saver-running flag and the platform version.
#pragma once

#include "platform/win_types.h"

#ifndef _WIN32
// Windows has both calls itself.
struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};

// Only SPI_SETSCREENSAVERRUNNING is supported: uiParam is the new state,
// pvParam (when not null) an int that receives the previous one. Other
// actions answer FALSE and change nothing.
BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* pvParam, UINT winIni);

// Reports the host's platform (this machine's: NT-based). The record's size field must be 148
// (sizeof(OSVERSIONINFOA)); otherwise the call fails and fills nothing.
BOOL GetVersionExA(OSVERSIONINFOA* info);
#endif  // _WIN32

namespace platform {

// The flag as the layer keeps it (visible to tests).
bool screenSaverRunning();

}  // namespace platform
