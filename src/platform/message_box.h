// Modal message boxes. Every box of the program goes through MessageBoxA, so
// that the backend can be chosen once for the whole process: an FLTK window
// on a desktop, one line on standard error where no display can be opened (or
// FLURRYDALE_MESSAGEBOX=stderr asks for it, or a locked screen must stay
// untouched). The host answers every box (platform/host.h); this machine's
// shows it with the backend chosen here.
#pragma once

#include <string>

#include "platform/win_types.h"

#ifdef _WIN32
// Windows has MessageBoxA itself; the program's boxes still go through the
// host like everywhere else (a test answers them, FLURRYDALE_MESSAGEBOX=stderr
// writes them out), so its calls are sent to the layer's own function, which
// shows the system's box when the host is this machine.
#define MessageBoxA flurryMessageBoxA
#endif

// Shows a box with the buttons of type & MB_TYPEMASK (MB_OK, MB_YESNO or
// MB_RETRYCANCEL) and answers IDOK, IDYES, IDNO, IDRETRY or IDCANCEL.
// An unsupported type is reported on standard error and answers 0.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

namespace platform {

enum class MessageBoxBackend { Automatic, Interactive, Stderr };

// Forces a backend for the rest of the process (Automatic restores the
// choice by environment and display).
void setMessageBoxBackend(MessageBoxBackend backend);

// The line the non-interactive backend writes (without the line end), and the
// answer it gives: OK, No or Cancel. That answer is also the interactive
// box's when it is closed without a button.
std::string describeMessageBox(const char* text, const char* caption, UINT type, int answer);
int nonInteractiveAnswer(UINT type);

// The interactive backend itself (message_box_fltk.cpp).
int showInteractiveMessageBox(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace platform
