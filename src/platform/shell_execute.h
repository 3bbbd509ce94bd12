// Opening web addresses: runs "xdg-open ADDRESS" found through PATH, with
// fork and exec and an argument vector (never a shell command line), reaps
// the child and reports nothing.
#pragma once

#include "platform/win_types.h"

#ifdef _WIN32
#include <shellapi.h>  // Windows opens addresses itself
#else

HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters,
                        const char* directory, int showCommand);
#endif  // _WIN32
