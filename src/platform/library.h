// Loading the password provider libraries at run time (dlopen/dlsym).
#pragma once

#include "platform/win_types.h"

#ifndef _WIN32  // Windows loads libraries itself

typedef void (*FARPROC)();

// A name without "/" is looked for in the host's library folder first (when
// it names one; see platform/host.h), then where the system's dynamic loader
// looks. None on failure.
HMODULE LoadLibraryA(const char* name);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
#endif  // _WIN32
