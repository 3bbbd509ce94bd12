// The interactive message box of the Windows build: the system's own.
// message_box.cpp sends every box of the program through the host; this is
// what the machine's host shows.
#include "platform/message_box.h"

#undef MessageBoxA  // the system's function from here on

namespace platform {

int showInteractiveMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return ::MessageBoxA(owner, text, caption, type);
}

}  // namespace platform
