// A small Windows program that hosts the saver's preview the way Display
// settings does: it opens a window, starts "SAVER /p <its handle>", waits
// for the saver's child window inside it, keeps showing it until the file
// RELEASE exists, then hides itself and waits for the saver to end.
//
//   preview_host.exe REPORT SAVER RELEASE [SECONDS]
//
// REPORT receives one "key=value" line per finding, written as soon as it is
// known: started, width/height of the window's inside, child (1 when a child
// of the saver's class appeared in it) with child_width/child_height, then
// ended (1 when the saver ended after the window was hidden) and status (its
// exit status). The test reads the child's pixels on the X side: Wine draws
// OpenGL of a child window off the screen, where a screenshot of the
// desktop does not see it, and GDI cannot read it back either.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

HWND findSaverChild(HWND host) { return FindWindowExA(host, nullptr, "TestScreensaverClass", nullptr); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: preview_host REPORT SAVER RELEASE [SECONDS]\n");
        return 2;
    }
    const DWORD patienceMs = static_cast<DWORD>((argc > 4 ? std::atoi(argv[4]) : 60) * 1000);
    std::FILE* report = std::fopen(argv[1], "w");
    if (!report) return 2;

    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "FlurrydalePreviewHost";
    RegisterClassExA(&wc);
    HWND host = CreateWindowExA(0, wc.lpszClassName, "Preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 360,
                                260, nullptr, nullptr, wc.hInstance, nullptr);
    if (!host) return 2;
    pump();

    std::string command = std::string("\"") + argv[2] + "\" /p " + std::to_string(reinterpret_cast<uintptr_t>(host));
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(report, "started=0\n");
        return 1;
    }
    std::fprintf(report, "started=1\n");

    RECT inside;
    GetClientRect(host, &inside);
    std::fprintf(report, "width=%ld\nheight=%ld\n", inside.right, inside.bottom);
    std::fflush(report);
    // Wait for the child.
    HWND child = nullptr;
    DWORD start = GetTickCount();
    while (!child && GetTickCount() - start < patienceMs) {
        pump();
        child = findSaverChild(host);
        if (!child) MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    RECT c = {};
    if (child) GetClientRect(child, &c);
    std::fprintf(report, "child=%d\nchild_width=%ld\nchild_height=%ld\n", child ? 1 : 0, c.right, c.bottom);
    std::fflush(report);
    // Keep showing the preview while the test looks at it.
    start = GetTickCount();
    while (child && GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < patienceMs) {
        pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }

    // Display settings hides its preview picture when it closes.
    ShowWindow(host, SW_HIDE);
    DWORD waited = WAIT_TIMEOUT;
    const DWORD hiddenAt = GetTickCount();
    while (waited == WAIT_TIMEOUT && GetTickCount() - hiddenAt < patienceMs) {
        pump();
        waited = MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 200, QS_ALLINPUT);
        if (waited == WAIT_OBJECT_0 + 1) waited = WAIT_TIMEOUT;  // messages: go on waiting
    }
    DWORD status = 259;
    GetExitCodeProcess(pi.hProcess, &status);
    std::fprintf(report, "ended=%d\nstatus=%lu\n", waited == WAIT_OBJECT_0 ? 1 : 0, status);
    if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    std::fclose(report);
    DestroyWindow(host);
    return 0;
}
