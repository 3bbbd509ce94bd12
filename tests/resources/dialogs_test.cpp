/*
 * Tests the compiled-in dialog templates, strings and bitmaps of the res namespace. It checks that
 * each dialog id is found with unique control ids, and that the controls the pages use have the
 * expected kinds. It also checks the frame's control order, its single default button and caption,
 * and the pixel sizes given by DialogUnits. String and bitmap lookups are tested as well,
 * including ids with nothing behind them, which must give null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/bitmaps.h"
#include "resources/dialog_units.h"
#include "resources/dialogs.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace {

using namespace res;

// The dialog ids whose templates must all exist.
const int kDialogs[] = {IDD_CONFIGURE, IDD_SCENES_PAGE, IDD_SETTINGS_PAGE, IDD_RENDER_VIEW, IDD_ABOUT_PAGE};

TEST(DialogTemplates, EveryDialogExistsWithUniqueControlIds) {
    for (int id : kDialogs) {
        const DialogTemplate* t = findDialogTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->id, id);
        std::set<int> seen;
        for (const ControlTemplate& c : t->controls) {
            // Controls without an id are skipped, since several may share kNoId.
            if (c.id == kNoId) continue;
            // insert reports false on a repeat, which names the duplicated control.
            EXPECT_TRUE(seen.insert(c.id).second) << "dialog " << id << " repeats control " << c.id;
        }
    }
    // An id with no template must give null rather than some other dialog.
    EXPECT_EQ(findDialogTemplate(103), nullptr);
}

// The About page gives the licence the program is under, and no claim that
// contradicts it.
TEST(DialogTemplates, AboutPageNamesTheMitLicence) {
    const DialogTemplate* about = findDialogTemplate(IDD_ABOUT_PAGE);
    ASSERT_NE(about, nullptr);
    int mit = 0;
    for (const ControlTemplate& c : about->controls) {
        // A control without text is treated as empty text.
        const std::string text = c.text ? c.text : "";
        if (text.find("MIT-licensed") != std::string::npos) ++mit;
        EXPECT_EQ(text.find("All rights reserved"), std::string::npos) << text;
    }
    // Exactly one control may carry the licence text.
    EXPECT_EQ(mit, 1);
}

// The controls the pages look up, with the kind their code expects.
TEST(DialogTemplates, ControlsThePagesUseHaveTheirKinds) {
    struct Case {
        int dialog, control;
        ControlKind kind;
    };
    const Case cases[] = {
        {IDD_CONFIGURE, IDC_OK, ControlKind::PushButton},
        {IDD_CONFIGURE, IDC_CANCEL, ControlKind::PushButton},
        {IDD_CONFIGURE, IDC_TABS, ControlKind::TabControl},
        {IDD_CONFIGURE, IDC_BANNER, ControlKind::Picture},
        {IDD_CONFIGURE, IDC_PREVIEW, ControlKind::PushButton},
        {IDD_CONFIGURE, IDC_HELP, ControlKind::PushButton},
        {IDD_SCENES_PAGE, IDC_SCENE_LIST, ControlKind::CheckListBox},
        {IDD_SCENES_PAGE, IDC_PREVIEW_AREA, ControlKind::PushButton},
        {IDD_SCENES_PAGE, IDC_ALL_ON, ControlKind::PushButton},
        {IDD_SCENES_PAGE, IDC_ALL_OFF, ControlKind::PushButton},
        {IDD_SCENES_PAGE, IDC_GET_MORE, ControlKind::PushButton},
        {IDD_SCENES_PAGE, IDC_TITLE, ControlKind::Static},
        {IDD_SCENES_PAGE, IDC_DESCRIPTION, ControlKind::Static},
        {IDD_SCENES_PAGE, IDC_AUTHOR, ControlKind::Static},
        {IDD_SCENES_PAGE, IDC_WIND, ControlKind::TrackBar},
        {IDD_SCENES_PAGE, IDC_CHANGE_PICTURE, ControlKind::CheckBox},
        {IDD_SCENES_PAGE, IDC_FREQUENCY, ControlKind::TrackBar},
        {IDD_SETTINGS_PAGE, IDC_PLAY_SOUNDS, ControlKind::CheckBox},
        {IDD_SETTINGS_PAGE, IDC_KEEP_ASPECT, ControlKind::CheckBox},
        {IDD_SETTINGS_PAGE, IDC_POWER_MANAGEMENT, ControlKind::CheckBox},
        {IDD_SETTINGS_PAGE, IDC_IGNORE_MOUSE, ControlKind::CheckBox},
        {IDD_ABOUT_PAGE, IDC_CHECK_VERSION, ControlKind::PushButton},
        {IDD_ABOUT_PAGE, IDC_BRIGHTWATER, ControlKind::PushButton},
        {IDD_ABOUT_PAGE, IDC_SKYLOFT, ControlKind::PushButton},
        {IDD_ABOUT_PAGE, IDC_SIDE_PICTURE, ControlKind::Picture},
        {IDD_ABOUT_PAGE, IDC_SIZE_REFERENCE, ControlKind::PushButton},
    };
    for (const Case& c : cases) {
        // The dialog lookups here are not null-checked, so every dialog in the cases must exist,
        // as the first test ensures.
        const ControlTemplate* ct = findDialogTemplate(c.dialog)->control(c.control);
        ASSERT_NE(ct, nullptr) << c.dialog << "/" << c.control;
        EXPECT_EQ(ct->kind, c.kind) << c.dialog << "/" << c.control;
    }
}

TEST(DialogTemplates, FrameTabOrderAndDefaultButton) {
    const DialogTemplate* t = findDialogTemplate(IDD_CONFIGURE);
    std::vector<int> order;
    // The controls are listed in template order, which this test treats as the tab order.
    for (const ControlTemplate& c : t->controls) order.push_back(c.id);
    EXPECT_EQ(order, (std::vector<int>{IDC_OK, IDC_CANCEL, IDC_TABS, IDC_BANNER, IDC_PREVIEW, IDC_HELP}));
    int defaults = 0;
    // Counts the controls with the Default style bit; exactly one, OK, may have it.
    for (const ControlTemplate& c : t->controls) defaults += (c.style & Default) ? 1 : 0;
    EXPECT_EQ(defaults, 1);
    EXPECT_TRUE(t->control(IDC_OK)->style & Default);
    EXPECT_STREQ(t->caption, "Flurrydale Screen Saver");
}

TEST(DialogTemplates, PixelSizesOfTheDialogAndThePreviewArea) {
    DialogUnits u;
    const DialogTemplate* frame = findDialogTemplate(IDD_CONFIGURE);
    // DialogUnits turns the frame's dialog-unit size into 586 by 494 pixels.
    EXPECT_EQ(u.x(frame->cx), 586);
    EXPECT_EQ(u.y(frame->cy), 494);
    const ControlTemplate* area = findDialogTemplate(IDD_SCENES_PAGE)->control(IDC_PREVIEW_AREA);
    PixelRect r = u.rect(area->x, area->y, area->cx, area->cy);
    EXPECT_EQ(r.w, 315);
    EXPECT_EQ(r.h, 215);  // 19.5 .. 234 -> 19 .. 234
    // The preview area control is disabled.
    EXPECT_TRUE(area->style & Disabled);
}

TEST(Resources, StringsAndBuiltInBitmaps) {
    EXPECT_STREQ(loadString(IDS_SAVER_NAME), "Flurrydale");
    // An id with no string gives null.
    EXPECT_EQ(loadString(2), nullptr);
    struct Case {
        int id, width, height;
    };
    for (const Case& c : {Case{IDB_BANNER, 684, 66}, Case{IDB_ABOUT_SIDE, 200, 420}, Case{IDB_SIBLINGS, 319, 76}}) {
        const BuiltInBitmap* b = findBitmap(c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->width, c.width) << c.id;
        EXPECT_EQ(b->height, c.height) << c.id;
        ASSERT_NE(b->rgb, nullptr) << c.id;
    }
    // A control id used as a bitmap id finds nothing.
    EXPECT_EQ(findBitmap(IDC_OK), nullptr);
}

}  // namespace
