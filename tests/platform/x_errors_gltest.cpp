// X errors stay ours to handle after the toolkit has shown a message box:
// it installs its own handler (which prints every error) for the whole
// process when it opens its connection.
#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <X11/Xlib.h>

#include <string>

#include "platform/message_box.h"
#include "platform/x11_display.h"

namespace {

// A window id that no client has made.
const Window kNoWindow = 0x3FFFFF7;

// Closes whatever box the toolkit shows, as soon as it is up.
void closeBoxes(void*) {
    bool closed = false;
    while (Fl_Window* w = Fl::first_window()) {
        w->hide();
        closed = true;
    }
    if (!closed) Fl::repeat_timeout(0.05, closeBoxes);
}

}  // namespace

TEST(XErrors, OurHandlerStaysInForceAfterAMessageBox) {
    Display* d = platform::x11::display();
    ASSERT_NE(d, nullptr) << "needs DISPLAY (run under scripts/with-xvfb)";
    Fl::add_timeout(0.05, closeBoxes);
    EXPECT_EQ(platform::showInteractiveMessageBox(nullptr, "Anything", "Caption", MB_OK), IDOK);
    Fl::remove_timeout(closeBoxes);

    // An error outside any trap is ours: counted, not printed.
    testing::internal::CaptureStderr();
    XWindowAttributes attributes;
    EXPECT_EQ(XGetWindowAttributes(d, kNoWindow, &attributes), 0);
    XSync(d, False);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("BadWindow"), std::string::npos) << printed;

    // And a trap sees the error of a request on a window that does not exist.
    platform::x11::ErrorTrap trap;
    XGetWindowAttributes(d, kNoWindow, &attributes);
    EXPECT_TRUE(trap.failed());
}
