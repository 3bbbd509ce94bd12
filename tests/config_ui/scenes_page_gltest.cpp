// The scenes page driven through its widgets: the list, the buttons, the
// track bars, the check box and the author link.
#include "dialog_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <FL/fl_draw.H>

#include "platform/fltk_handles.h"
#include "platform/window.h"

#include "resources/web_links.h"
#include "scene/scene.h"
#include "scene/snowflake.h"

namespace {

using namespace res;

class ScenesPage : public DialogTest {
protected:
    // The pixels of the scene information (title, author, description and
    // a margin around them) as the dialog shows them now. Other tests may
    // open windows on the same screen: the dialog is raised before each
    // look, and a look counts when two in a row agree.
    std::string infoPixels() {
        int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
        for (int id : {IDC_TITLE, IDC_AUTHOR, IDC_DESCRIPTION}) {
            Fl_Widget* w = dlg::widgetOf(*scenes(), id);
            left = std::min(left, w->x() - 3);
            top = std::min(top, w->y() - 3);
            right = std::max(right, w->x() + w->w() + 3);
            bottom = std::max(bottom, w->y() + w->h() + 3);
        }
        const std::string out = tmp.file("info.rgb");
        auto look = [&] {
            Fl::flush();
            HWND window = platform::hwndOfFltkWindow(dlg::windowOf(*dialog));
            platform::raiseAboveOwner(window);
            // Parts that another window hid are drawn again on their exposure.
            platform::hwndOfFltkWindow(dlg::windowOf(*dialog));
            Fl::check();
            Fl::flush();
            platform::hwndOfFltkWindow(dlg::windowOf(*dialog));  // waits until the server has drawn it
            const std::string command = "import -window " + std::to_string(idFromHwnd(window)) + " -crop " +
                                        std::to_string(right - left) + "x" + std::to_string(bottom - top) + "+" +
                                        std::to_string(left) + "+" + std::to_string(top) + " -depth 8 rgb:" + out;
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            return readFileOrEmpty(out);
        };
        std::string previous = look();
        for (int i = 0; i < 20; ++i) {
            std::string now = look();
            if (now == previous) return now;
            previous = now;
        }
        ADD_FAILURE() << "the information area never looked the same twice";
        return previous;
    }
    void select(const char* folder) {
        list()->userSelect(indexOf(folder));
        settle(30);
    }
};

TEST_F(ScenesPage, OpensWithEveryFolderCheckedAndTheChosenSceneShown) {
    open();
    ASSERT_NE(currentScenario, nullptr);
    dlg::CheckListWidget* l = list();
    ASSERT_EQ(l->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l->itemText(i), currentScenario->path(i));
        EXPECT_EQ(l->checked(i), currentScenario->isEnabled(i) != 0);
    }
    const int s = l->selected();
    ASSERT_GE(s, 0);
    EXPECT_EQ(g_selectedScene, s);
    EXPECT_EQ(text(IDC_TITLE), currentScenario->title(s));
    EXPECT_EQ(text(IDC_AUTHOR), currentScenario->author(s));
    EXPECT_EQ(text(IDC_DESCRIPTION), currentScenario->description(s));
    ASSERT_NE(currentScene, nullptr);
    EXPECT_EQ(currentScene->folder(), currentScenario->path(s));
    // The author reads as a link.
    auto* author = widget<dlg::StaticWidget>(scenes(), IDC_AUTHOR);
    EXPECT_EQ(author->labelcolor(), fl_rgb_color(0, 0, 255));
    EXPECT_TRUE(author->handCursor());
}

TEST_F(ScenesPage, SelectingASceneShowsItAndTakesTheCheckMarks) {
    open();
    const int birches = indexOf("Birches"), coast = indexOf("Coast");
    dlg::CheckListWidget* l = list();
    if (l->selected() == birches) l->userSelect(coast);
    ASSERT_NE(currentScene, nullptr);
    ASSERT_NE(currentScene->folder(), "Birches");
    // A check mark set by the program reaches the flags only with the selection.
    l->setChecked(coast, false);
    EXPECT_EQ(currentScenario->isEnabled(coast), 1);
    l->userSelect(birches);
    EXPECT_EQ(g_selectedScene, birches);
    EXPECT_EQ(text(IDC_TITLE), "Birch Wood");
    EXPECT_EQ(text(IDC_AUTHOR), "Bo & Co");
    EXPECT_EQ(text(IDC_DESCRIPTION), "About Birch Wood");
    ASSERT_NE(currentScene, nullptr);
    EXPECT_EQ(currentScene->folder(), "Birches");
    EXPECT_EQ(currentScenario->isEnabled(coast), 0);
    // A click on an entry's box (or space) takes effect at once.
    l->userToggle(coast);
    EXPECT_EQ(currentScenario->isEnabled(coast), 1);
}

// Each selection replaces the texts cleanly: after several selections the
// information looks exactly as when the scene is the first one selected in
// a fresh dialog. A scene without information clears the texts.
TEST_F(ScenesPage, SceneInformationRedrawsCleanly) {
    writeScene("Dunes", "<SCENE/>");
    for (const char* last : {"Birches", "Dunes"}) {
        SCOPED_TRACE(last);
        open();
        for (const char* folder : {"Alpine", "Coast", "Birches", "Dunes", "Alpine"}) select(folder);
        select(last);
        const std::string after = infoPixels();
        // Saved with only that scene enabled, the next dialog opens on it.
        click(scenes(), IDC_ALL_OFF);
        list()->userToggle(indexOf(last));
        click(dialog.get(), IDC_OK);
        close();
        open();
        ASSERT_EQ(list()->selected(), indexOf(last));
        const std::string fresh = infoPixels();
        close();
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(after == fresh) << "the information area differs after several selections";
    }
}

// Long texts stay inside their boxes: the title on one line, the
// description in whole lines; a cut text ends with an ellipsis.
TEST_F(ScenesPage, LongTextsAreCutWithAnEllipsis) {
    std::string longDescription;
    for (int i = 0; i < 40; ++i) longDescription += "Snow falls softly over the frozen lake. ";
    writeScene("Evening", "<SCENE><Info Title=\"An evening walk along the frozen lake under the falling snow\" "
                          "Author=\"Eve\" Description=\"" + longDescription + "\"/></SCENE>");
    open();
    select("Evening");
    const std::string ellipsis = "\xE2\x80\xA6";
    auto endsWithEllipsis = [&](const std::string& s) {
        return s.size() >= ellipsis.size() && s.compare(s.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
    };
    for (int id : {IDC_TITLE, IDC_DESCRIPTION}) {
        SCOPED_TRACE(id);
        auto* s = widget<dlg::StaticWidget>(scenes(), id);
        const std::vector<std::string> lines = s->shownLines();
        ASSERT_FALSE(lines.empty());
        fl_font(s->labelfont(), s->labelsize());
        EXPECT_LE(static_cast<int>(lines.size()), std::max(1, s->h() / fl_height()));
        for (const std::string& line : lines) EXPECT_LE(fl_width(line.c_str()), s->w()) << line;
        EXPECT_TRUE(endsWithEllipsis(lines.back())) << lines.back();
    }
    EXPECT_EQ(widget<dlg::StaticWidget>(scenes(), IDC_TITLE)->shownLines().size(), 1u);
    EXPECT_GE(widget<dlg::StaticWidget>(scenes(), IDC_DESCRIPTION)->shownLines().size(), 2u);
    // A short text is shown whole.
    select("Coast");
    EXPECT_EQ(widget<dlg::StaticWidget>(scenes(), IDC_TITLE)->shownLines(), std::vector<std::string>{"Frozen Coast"});
    // The labels of the information.
    std::vector<std::string> labels;
    for (int i = 0; i < dlg::groupOf(*scenes())->children(); ++i)
        if (auto* s = dynamic_cast<dlg::StaticWidget*>(dlg::groupOf(*scenes())->child(i))) labels.push_back(s->text());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Title:"), labels.end());
}

TEST_F(ScenesPage, AllOnAndAllOffSetEveryMarkAndFlag) {
    open();
    dlg::CheckListWidget* l = list();
    Scene* shown = currentScene;
    click(scenes(), IDC_ALL_OFF);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(l->checked(i));
        EXPECT_EQ(currentScenario->isEnabled(i), 0);
    }
    EXPECT_EQ(currentScenario->countEnabled(), 0);
    EXPECT_EQ(currentScene, shown) << "the preview keeps its scene";
    click(scenes(), IDC_ALL_ON);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(l->checked(i));
        EXPECT_EQ(currentScenario->isEnabled(i), 1);
    }
}

TEST_F(ScenesPage, WindOpensAtTheSettingAndTakesEffectAtOnce) {
    g_options.xSpeed = 70;
    tmp.write("options.xml", "<OPTIONS><xSpeed v=\"70\"/></OPTIONS>");
    open();
    auto* wind = widget<dlg::TrackBarWidget>(scenes(), IDC_WIND);
    EXPECT_EQ(wind->position(), 70);
    EXPECT_EQ(wind->minimum(), 0);
    EXPECT_EQ(wind->maximum(), 100);
    ASSERT_NE(currentScene, nullptr);
    ASSERT_NE(currentScene->snowflake(0), nullptr);
    const float fall = currentScene->snowflake(0)->vy;

    struct Case {
        int position;
        float drift;  // (position - 50) * |fall| / 100
    };
    const Case cases[] = {{0, -0.5f}, {50, 0.0f}, {100, 0.5f}};
    for (const Case& c : cases) {
        wind->setPosition(c.position);
        wind->handle(FL_RELEASE);
        EXPECT_EQ(g_options.xSpeed, c.position);
        EXPECT_FLOAT_EQ(currentScene->snowflake(0)->vx, c.drift * std::fabs(fall)) << c.position;
    }
    // A key moves it as well.
    Fl::e_keysym = FL_Left;
    wind->handle(FL_KEYBOARD);
    EXPECT_EQ(g_options.xSpeed, 99);
}

TEST_F(ScenesPage, ChangePictureEnablesTheFrequencyWhichStaysInItsRange) {
    tmp.write("options.xml", "<OPTIONS><changeSkyDuring v=\"0\"/><changeFrequency v=\"12\"/></OPTIONS>");
    open();
    auto* freq = widget<dlg::TrackBarWidget>(scenes(), IDC_FREQUENCY);
    auto* change = widget<Fl_Button>(scenes(), IDC_CHANGE_PICTURE);
    EXPECT_EQ(freq->minimum(), 1);
    EXPECT_EQ(freq->maximum(), 9);
    EXPECT_EQ(freq->position(), 9);
    EXPECT_EQ(g_options.changeFrequency, 12) << "unchanged until the bar is moved";
    EXPECT_FALSE(change->value());
    EXPECT_FALSE(freq->active()) << "opens disabled while pictures do not change";

    change->value(1);
    change->do_callback();
    EXPECT_TRUE(freq->active());
    EXPECT_EQ(g_options.changeSkyDuring, 1);
    change->value(0);
    change->do_callback();
    EXPECT_FALSE(freq->active());
    EXPECT_EQ(g_options.changeSkyDuring, 0);

    freq->setPosition(3);
    freq->handle(FL_RELEASE);
    EXPECT_EQ(g_options.changeFrequency, 3);
}

TEST_F(ScenesPage, AuthorAndGalleryOpenTheirPages) {
    open();
    list()->userSelect(indexOf("Birches"));
    widget<dlg::StaticWidget>(scenes(), IDC_AUTHOR)->handle(FL_PUSH);
    Fl::e_x = widget<dlg::StaticWidget>(scenes(), IDC_AUTHOR)->x() + 1;
    Fl::e_y = widget<dlg::StaticWidget>(scenes(), IDC_AUTHOR)->y() + 1;
    widget<dlg::StaticWidget>(scenes(), IDC_AUTHOR)->handle(FL_RELEASE);
    std::string log = opened(1);
    EXPECT_EQ(log, std::string(AuthorRedirectUrl) + "Bo%20%26%20Co\n");
    click(scenes(), IDC_GET_MORE);
    log = opened(2);
    EXPECT_EQ(log, std::string(AuthorRedirectUrl) + "Bo%20%26%20Co\n" + GalleryUrl + "\n");
    // With the help pages installed, Help opens the local page, and Get
    // more still the gallery on the web site (the local guide to making
    // scenes is no gallery).
    const std::string dataDir = DataDir;
    DataDir = tmp.mkdir("share/flurrydale/data") + "/";
    tmp.write("share/doc/flurrydale/index.html", "<html/>");
    tmp.write("share/doc/flurrydale/making-scenes.html", "<html/>");
    click(scenes(), IDC_GET_MORE);
    click(dialog.get(), IDC_HELP);
    const std::string more = opened(4).substr(log.size());
    DataDir = dataDir;
    EXPECT_NE(more.find(std::string(GalleryUrl) + "\n"), std::string::npos) << more;
    EXPECT_NE(more.find("file://" + tmp.path() + "/share/doc/flurrydale/index.html\n"), std::string::npos) << more;
    EXPECT_EQ(more.find("making-scenes"), std::string::npos) << more;
}

}  // namespace
