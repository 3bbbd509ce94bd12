#include "platform/window_class.h"

#include "platform/window_internal.h"

namespace platform {

bool ensureWindowClass(const char* name, UINT style, WNDPROC proc) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (RegisterClassExA(&wc) != 0) return true;
    // Registering fails for a class that exists already: it stays as it was.
    WNDPROC existingProc = nullptr;
    UINT existingStyle = 0;
    return detail::lookUpClass(name, &existingProc, &existingStyle);
}

}  // namespace platform
