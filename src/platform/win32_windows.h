// The one place that includes <windows.h>: its lean form (no COM, no RPC),
// without the min and max macros that would break the standard library.
// Every platform header of the Windows build reaches the system's
// declarations through here, so they are all read with the same settings.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>

// The 16-bit pointer qualifiers "near" and "far" are empty macros of
// <windows.h>; as macros they would swallow every use of those common words
// in code that includes our headers. FAR and NEAR stay, empty as before.
#undef near
#undef far
#undef NEAR
#undef FAR
#define NEAR
#define FAR
