// The program's window classes: each is registered the first time a window
// of it is wanted and then stays for the rest of the process.
#pragma once

#include "platform/window.h"

namespace platform {

// Registers the class name (of this module, with the arrow cursor) with
// style and proc unless it exists already. True when the class is there to
// create windows of.
bool ensureWindowClass(const char* name, UINT style, WNDPROC proc);

}  // namespace platform
