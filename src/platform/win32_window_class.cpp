// The program's window classes on Windows (platform/window_class.h).
#include "platform/window_class.h"

namespace platform {

bool ensureWindowClass(const char* name, UINT style, WNDPROC proc) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (RegisterClassExA(&wc) != 0) return true;
    // Registering fails for a class that exists already: it stays as it was.
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    return GetClassInfoExA(module, name, &existing) != 0;
}

}  // namespace platform
