// The in-memory window backend: windows are the shared records and nothing
// else, foreign windows are records of their own here, input is injected by
// tests, and waiting waits only for the termination pipe and the timeout.
#include <poll.h>

#include <map>

#include "platform/gl_internal.h"
#include "platform/monitor_layout.h"
#include "platform/window_internal.h"
#include "support/memory_windows.h"

namespace platform {
namespace {

// These globals are process-wide and shared by every InMemoryWindows instance; setInMemoryScreen
// sets them.
int g_screenWidth = 1920;
int g_screenHeight = 1080;
// While this list is empty, primaryMonitor falls back to the whole screen.
std::vector<RECT> g_reportedMonitors;  // none: the screen is one monitor

// A test-controlled record for another program's window. No position is kept, so foreignWindowRect
// always starts at 0,0.
struct Foreign {
    int width;
    int height;
    bool visible;
};

class InMemoryWindows : public detail::NativeWindows {
public:
    std::map<HWND, Foreign> foreign;

    // Handles advance by 0x10 from 0x10000, so the first window gets id 0x10010. newForeign uses
    // the same counter, so our windows and foreign windows never share a handle.
    bool create(detail::WindowRecord& rec) override {
        next_ += 0x10;
        rec.hwnd = hwndFromId(next_);
        return true;
    }
    void destroy(detail::WindowRecord&) override {}
    void show(detail::WindowRecord&, bool) override {}
    void move(detail::WindowRecord&, int, int, int, int) override {}

    // The window rect is the client origin plus the record's size, with no frame added. A
    // top-level record {5,5,105,55} gives {5,5,105,55}.
    bool windowRect(const detail::WindowRecord& rec, RECT* out) override {
        POINT origin;
        if (!clientOrigin(rec, &origin)) return false;
        *out = RECT{origin.x, origin.y, origin.x + rec.rect.right - rec.rect.left,
                    origin.y + rec.rect.bottom - rec.rect.top};
        return true;
    }
    // A child of one of our windows is offset by its parent's client origin, computed recursively.
    // Top-level windows and children of foreign windows use their own rect as it is. A parent at
    // (10,20) with a child at left 5, top 7 gives (15,27). If the parent record is gone, this
    // fails.
    bool clientOrigin(const detail::WindowRecord& rec, POINT* out) override {
        POINT base{0, 0};
        if (rec.kind == detail::WindowKind::Child && !rec.parentForeign) {
            const detail::WindowRecord* parent = detail::findWindow(rec.parent);
            if (!parent || !clientOrigin(*parent, &base)) return false;
        }
        *out = POINT{base.x + rec.rect.left, base.y + rec.rect.top};
        return true;
    }

    bool foreignExists(HWND window) override { return foreign.count(window) != 0; }
    bool foreignVisible(HWND window) override {
        auto it = foreign.find(window);
        return it != foreign.end() && it->second.visible;
    }
    bool foreignClientSize(HWND window, int* width, int* height) override {
        auto it = foreign.find(window);
        if (it == foreign.end()) return false;
        *width = it->second.width;
        *height = it->second.height;
        return true;
    }
    bool foreignWindowRect(HWND window, RECT* out) override {
        int w, h;
        if (!foreignClientSize(window, &w, &h)) return false;
        *out = RECT{0, 0, w, h};
        return true;
    }
    void watchForeign(HWND) override {}

    // screenSize reports the primary monitor and wholeScreenSize the whole screen. They differ
    // only when monitors have been reported.
    void screenSize(int* width, int* height) override {
        const RECT primary = primaryMonitor();
        *width = primary.right - primary.left;
        *height = primary.bottom - primary.top;
    }
    void wholeScreenSize(int* width, int* height) override {
        *width = g_screenWidth;
        *height = g_screenHeight;
    }
    std::vector<RECT> monitors() override { return arrangeMonitors(g_reportedMonitors, g_screenWidth, g_screenHeight); }
    POINT primaryOrigin() override { return POINT{primaryMonitor().left, primaryMonitor().top}; }
    HWND desktop() override { return hwndFromId(0x8); }
    void setCursorHidden(bool) override {}
    void fillRect(HWND, const RECT&) override {}
    void pumpEvents() override {}
    // When wakeFd is negative, poll gets no descriptors and just sleeps for timeoutMs. Otherwise
    // it also returns as soon as the pipe is readable. The result is not examined.
    void wait(int timeoutMs, int wakeFd) override {
        pollfd fd{wakeFd, POLLIN, 0};
        poll(&fd, wakeFd >= 0 ? 1 : 0, timeoutMs);
    }
    int connectionFd() override { return -1; }

    // Foreign windows start visible with the given client size.
    HWND newForeign(int width, int height) {
        next_ += 0x10;
        HWND h = hwndFromId(next_);
        foreign[h] = Foreign{width, height, true};
        return h;
    }

private:
    static RECT primaryMonitor() {
        // The first reported monitor is the primary one.
        return g_reportedMonitors.empty() ? RECT{0, 0, g_screenWidth, g_screenHeight} : g_reportedMonitors.front();
    }

    uintptr_t next_ = 0x10000;
};

detail::NativeWindows* makeWindows() { return new InMemoryWindows; }

}  // namespace

namespace detail {
GlSurfaces* makeInMemorySurfaces();  // memory_surfaces.cpp
}  // namespace detail

namespace {

// The backend is identified by this object's address; windowBackend compares pointers against it.
const detail::NativeBackend kInMemory{makeWindows, detail::makeInMemorySurfaces};

// Returns null unless the in-memory backend is installed, so every inject and foreign-window
// helper below does nothing under X11.
InMemoryWindows* memory() {
    if (windowBackend() != WindowBackend::InMemory) return nullptr;
    return dynamic_cast<InMemoryWindows*>(&detail::native());
}

}  // namespace

void setWindowBackend(WindowBackend backend) {
    // Any other value uninstalls the in-memory backend, which leaves X11.
    detail::useNativeBackend(backend == WindowBackend::InMemory ? &kInMemory : nullptr);
}

WindowBackend windowBackend() {
    return detail::nativeBackend() == &kInMemory ? WindowBackend::InMemory : WindowBackend::X11;
}

// An empty monitor list means one monitor covering the whole screen.
void setInMemoryScreenSize(int width, int height) { setInMemoryScreen(width, height, {}); }

void setInMemoryScreen(int width, int height, const std::vector<RECT>& monitors) {
    g_screenWidth = width;
    g_screenHeight = height;
    g_reportedMonitors = monitors;
}

void injectInMemoryInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Input aimed at a window not in the table is dropped.
    if (!memory() || !detail::findWindow(window)) return;
    if (message == WM_MOUSEMOVE) {
        // Mouse moves take their own queueing path; every other message is queued unchanged.
        detail::queueMouseMove(window, wParam, lParam);
    } else {
        detail::queueMessage(window, message, wParam, lParam);
    }
}

void injectInMemoryMonitorPower(bool off) {
    // Off is posted as 2 and low power as 1.
    if (memory()) detail::postMonitorPower(off ? 2 : 1);
}

void injectInMemoryMonitorOn() {
    if (memory()) detail::postMonitorOn();
}

HWND createInMemoryForeignWindow(int width, int height) {
    InMemoryWindows* m = memory();
    return m ? m->newForeign(width, height) : nullptr;
}

void setInMemoryForeignVisible(HWND window, bool visible) {
    InMemoryWindows* m = memory();
    if (!m) return;
    auto it = m->foreign.find(window);
    if (it != m->foreign.end()) it->second.visible = visible;
}

void destroyInMemoryForeignWindow(HWND window) {
    InMemoryWindows* m = memory();
    // If the handle was not a foreign window, erase returns 0 and nothing else happens.
    if (!m || !m->foreign.erase(window)) return;
    for (HWND ours : detail::ourWindows()) {
        const detail::WindowRecord* rec = detail::findWindow(ours);
        // Only our children whose parent is this foreign window are told it is gone. The
        // parentForeign check keeps children of our own windows out, even if a handle value
        // happens to match.
        if (rec && rec->parentForeign && rec->parent == window && rec->kind == detail::WindowKind::Child) {
            detail::nativeWindowGone(ours);
        }
    }
}

void resetInMemoryWindows() {
    InMemoryWindows* m = memory();
    if (!m) return;
    // Foreign windows go first, then the window table, the message queue, the surfaces and finally
    // the GL log.
    m->foreign.clear();
    detail::resetTable();
    detail::resetQueue();
    detail::resetSurfaces();
    clearFakeGlLog();
}

}  // namespace platform
