// The interactive message box on a display: its size follows its caption and
// text within the screen, and a box with an owner stands in the middle of it.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <string>

#include "platform/fltk_handles.h"
#include "platform/message_box.h"

namespace {

struct Seen {
    std::string caption;
    bool found = false;
    int x = 0, y = 0, w = 0, h = 0;
};

// Looks for the box among the toolkit's windows, notes where it is and
// closes it; tries again until the box is up.
void inspectBox(void* data) {
    Seen* seen = static_cast<Seen*>(data);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (w->shown() && w->label() && seen->caption == w->label()) {
            *seen = Seen{seen->caption, true, w->x(), w->y(), w->w(), w->h()};
            w->hide();
            return;
        }
    }
    Fl::repeat_timeout(0.02, inspectBox, data);
}

Seen showBox(HWND owner, const std::string& text, const std::string& caption) {
    Seen seen;
    seen.caption = caption;
    Fl::add_timeout(0.02, inspectBox, &seen);
    platform::setMessageBoxBackend(platform::MessageBoxBackend::Interactive);
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK);
    platform::setMessageBoxBackend(platform::MessageBoxBackend::Automatic);
    Fl::remove_timeout(inspectBox, &seen);
    return seen;
}

TEST(MessageBoxOnScreen, TheBoxIsWideEnoughForItsCaptionWithinTheScreen) {
    ASSERT_GT(Fl::w(), 0) << "needs a display";
    const std::string path = "/home/someone/.local/share/flurrydale/data/a-scene-folder-with-a-long-name/scene.xml";
    struct Case {
        std::string caption;
        bool fitsWhole;
    };
    const Case cases[] = {{path, true}, {path + path + path + path + path, false}};
    for (const Case& c : cases) {
        Seen box = showBox(nullptr, "Error opening file for reading", c.caption);
        ASSERT_TRUE(box.found);
        EXPECT_LE(box.w, Fl::w());
        fl_font(FL_HELVETICA, 14);
        if (c.fitsWhole) EXPECT_GT(box.w, fl_width(c.caption.c_str())) << "caption cut: " << box.w;
        else EXPECT_GE(box.w, Fl::w() / 2);
    }
}

TEST(MessageBoxOnScreen, ABoxWithAnOwnerStandsInItsMiddle) {
    ASSERT_GT(Fl::w(), 0) << "needs a display";
    Fl_Window owner(130, 170, 640, 420, "owner");
    owner.end();
    owner.show();
    HWND handle = platform::hwndOfFltkWindow(&owner);  // waits until the server has it
    ASSERT_NE(handle, nullptr);
    int ox = 0, oy = 0;
    ASSERT_TRUE(platform::screenOriginOf(&owner, &ox, &oy));
    Seen box = showBox(handle, "At least one sky and scenario must be selected.", "Configuration error");
    ASSERT_TRUE(box.found);
    EXPECT_NEAR(box.x + box.w / 2, ox + 320, 1);
    EXPECT_NEAR(box.y + box.h / 2, oy + 210, 1);
    owner.hide();
}

}  // namespace
