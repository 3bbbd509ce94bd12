// The in-memory GL surfaces: the device offers the formats a test names;
// contexts are tokens; nothing is drawn; what was asked is logged.
#include "platform/gl_internal.h"
#include "support/memory_windows.h"

namespace platform {
namespace {

// A function-local static, so the list exists on first use from any file. setFakePixelFormats
// replaces its contents; until then it holds the single default format.
std::vector<PIXELFORMATDESCRIPTOR>& fakeFormats() {
    static std::vector<PIXELFORMATDESCRIPTOR> f{makePixelFormat(32, 24, 64, false)};
    return f;
}

FakeGlLog& log() {
    static FakeGlLog l;
    return l;
}

class InMemorySurfaces : public detail::GlSurfaces {
public:
    const std::vector<PIXELFORMATDESCRIPTOR>& formatsFor(HWND) override { return fakeFormats(); }
    int choose(HWND window, const PIXELFORMATDESCRIPTOR& request) override {
        log().chooseRequests.push_back(request);
        // The request is logged before the base class makes the actual choice, so a test sees
        // every request, even one that matches no format.
        return GlSurfaces::choose(window, request);
    }
    bool setFormat(HWND, int format) override {
        log().setFormats.push_back(format);
        return true;
    }
    HGLRC createContext(HWND) override {
        ++log().contextsCreated;
        // Context handles are counter values, not pointers. The first context is 0x101, the second
        // 0x102, and so on.
        return reinterpret_cast<HGLRC>(++next_);
    }
    bool makeCurrent(HWND window, HGLRC context) override {
        uintptr_t id = reinterpret_cast<uintptr_t>(context);
        // A non-null handle is accepted only if this object issued it: above 0x100 and not past
        // the last one issued. A null context is always accepted and clears the current context.
        if (context && (id <= 0x100 || id > next_)) return false;
        log().current = context;
        // The window handle is recorded as the current device context; a null context clears it.
        log().currentDC = context ? reinterpret_cast<HDC>(window) : nullptr;
        return true;
    }
    bool swap(HWND) override {
        ++log().swaps;
        return true;
    }
    void forget(HWND window) override {
        // Only forgetting the window that holds the current context clears the log's current
        // context and DC.
        if (log().currentDC == reinterpret_cast<HDC>(window)) {
            log().currentDC = nullptr;
            log().current = nullptr;
        }
    }

private:
    uintptr_t next_ = 0x100;
};

}  // namespace

void setFakePixelFormats(const std::vector<PIXELFORMATDESCRIPTOR>& formats) { fakeFormats() = formats; }
const FakeGlLog& fakeGlLog() { return log(); }
void clearFakeGlLog() { log() = FakeGlLog{}; }

namespace detail {
GlSurfaces* makeInMemorySurfaces() { return new InMemorySurfaces; }
}  // namespace detail

}  // namespace platform
