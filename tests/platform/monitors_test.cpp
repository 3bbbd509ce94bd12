// The monitors through the calls the saver makes: the virtual screen's
// metrics and the monitors in a window's coordinates, on a screen whose
// primary monitor is not the first from the left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl_surface.h"
#include "platform/window.h"
#include "support/memory_windows.h"

namespace {

std::string text(const std::vector<RECT>& rects) {
    std::string s;
    for (const RECT& r : rects)
        s += "[" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) +
             "," + std::to_string(r.bottom) + "]";
    return s;
}

struct Collected {
    std::vector<RECT> rects;
    std::size_t stopAfter = 100;
};

BOOL collect(HMONITOR, HDC, RECT* rect, LPARAM data) {
    auto* c = reinterpret_cast<Collected*>(data);
    c->rects.push_back(*rect);
    return c->rects.size() < c->stopAfter ? TRUE : FALSE;
}

std::vector<RECT> monitors(HDC dc, const RECT* clip = nullptr, std::size_t stopAfter = 100) {
    Collected c;
    c.stopAfter = stopAfter;
    EXPECT_TRUE(EnumDisplayMonitors(dc, clip, collect, reinterpret_cast<LPARAM>(&c)));
    return c.rects;
}

LRESULT plainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// 3200 x 1080: a 1920 x 1080 monitor on the left, the primary 1280 x 1024
// on its right, reported first.
class Monitors : public testing::Test {
protected:
    void SetUp() override {
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        platform::resetInMemoryWindows();
        platform::setInMemoryScreen(3200, 1080, {{1920, 0, 3200, 1024}, {0, 0, 1920, 1080}});
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = plainProc;
        wc.lpszClassName = "Plain";
        ASSERT_NE(RegisterClassExA(&wc), 0);
    }
    void TearDown() override { platform::setInMemoryScreenSize(1920, 1080); }

    HWND fullScreen() {
        return CreateWindowExA(0, "Plain", "", WS_POPUP, GetSystemMetrics(SM_XVIRTUALSCREEN),
                               GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                               GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(Monitors, MetricsGiveThePrimaryMonitorAndTheWholeScreen) {
    const struct {
        int index, value;
    } cases[] = {{SM_CXSCREEN, 1280},        {SM_CYSCREEN, 1024},        {SM_XVIRTUALSCREEN, -1920},
                 {SM_YVIRTUALSCREEN, 0},     {SM_CXVIRTUALSCREEN, 3200}, {SM_CYVIRTUALSCREEN, 1080},
                 {SM_CMONITORS, 2}};
    for (const auto& c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "index " << c.index;
}

TEST_F(Monitors, AFullScreenPopupAtTheVirtualScreenCoversEveryMonitor) {
    HWND w = fullScreen();
    ASSERT_NE(w, nullptr);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_EQ(text({r}), "[0,0 3200,1080]");
    // In its own coordinates, left to right.
    EXPECT_EQ(text(monitors(GetDC(w))), "[0,0 1920,1080][1920,0 3200,1024]");
    DestroyWindow(w);
}

TEST_F(Monitors, ComeInTheCoordinatesAskedForAndCutToWhatIsAsked) {
    HWND w = fullScreen();
    ASSERT_NE(w, nullptr);
    // Without a window: the primary monitor starts at 0, 0.
    EXPECT_EQ(text(monitors(nullptr)), "[-1920,0 0,1080][0,0 1280,1024]");
    const RECT clip{1800, 100, 2000, 2000};
    EXPECT_EQ(text(monitors(GetDC(w), &clip)), "[1800,100 1920,1080][1920,100 2000,1024]");
    // A child across the seam sees the parts of both that it shows.
    HWND child = CreateWindowExA(0, "Plain", "", WS_CHILD, 1900, 1000, 100, 50, w, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(text(monitors(GetDC(child))), "[0,0 20,50][20,0 100,24]");
    // One entirely on the left monitor sees only that one.
    HWND left = CreateWindowExA(0, "Plain", "", WS_CHILD, 10, 10, 100, 50, w, nullptr, nullptr, nullptr);
    EXPECT_EQ(text(monitors(GetDC(left))), "[0,0 100,50]");
    // The callback's FALSE ends the enumeration.
    EXPECT_EQ(text(monitors(GetDC(w), nullptr, 1)), "[0,0 1920,1080]");
    DestroyWindow(w);
}

TEST_F(Monitors, AScreenReportedWithoutMonitorsIsOne) {
    platform::setInMemoryScreenSize(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    EXPECT_EQ(text(monitors(nullptr)), "[0,0 1024,768]");
}

}  // namespace
