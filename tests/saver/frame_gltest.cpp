// The frame routine against the straightforward frame that draws everything
// anew: the same pixels in every phase of a scene's time, in drawables of two
// sizes, with and without the 1.6 : 1 viewport, and after the window, the
// viewport or the scene changed (when a copy of an earlier frame's backdrop
// would be stale).
#include <GL/glew.h>
#include <GL/glu.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "platform/random.h"
#include "render/picture_files.h"
#include "render/surface.h"
#include "saver/frame.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"
#include "support/gl_test.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

#include "saver_state_guard.h"

namespace {

struct Size {
    int width, height;
};

class FramePixels : public GlTest, public ::testing::WithParamInterface<Size> {
protected:
    FramePixels() : GlTest(GetParam().width, GetParam().height) {}

    void SetUp() override {
        GlTest::SetUp();
        saved_ = std::make_unique<SaverStateGuard>();
        DataDir = tmp_.path() + "/";
        g_options = Options();
        g_options.changeSkyDuring = 1;
        g_options.changeFrequency = 1;
        tmp_.write("_snowflakes/sf4.jpg", pictures::solidJpeg(8, 8, {255, 255, 255}));
        tmp_.write("_snowflakes/sf4a.jpg", pictures::greyJpeg(8, 8, 200));
        // Gradients, so that a picture kept from another viewport or another
        // scene shows; a half-transparent sun, so that the backdrop blends.
        writeScene("a", 0);
        writeScene("b", 120);
        tmp_.write("list.xml",
                   "<S><Scenes><Scene path=\"a\" enabled=\"1\"/><Scene path=\"b\" enabled=\"1\"/></Scenes></S>");
        currentScenario = new Scenario;
        currentScenario->load("list.xml");
        platform::seedRandom(3);
        replaceScene(currentScene, currentScenario->choosePath().c_str());
        ASSERT_TRUE(currentScene->loaded());
    }
    void TearDown() override {
        saved_.reset();
        GlTest::TearDown();
    }

    void writeScene(const std::string& folder, int shift) {
        tmp_.write(folder + "/back.jpg", pictures::colourJpeg(64, 32, [shift](int x, int y) {
                       return pictures::Rgb{static_cast<unsigned char>((x * 4 + shift) % 256),
                                            static_cast<unsigned char>(y * 8),
                                            static_cast<unsigned char>(255 - x * 2)};
                   }));
        std::string tga = pictures::tgaHeader(2, 4, 4, 32, 8);
        for (int i = 0; i < 16; ++i) tga += pictures::bytes({40, 200, 250, 128});  // B, G, R, A
        tmp_.write(folder + "/sun.tga", tga);
        tmp_.write(folder + "/scene.xml", "<Scene><Back file=\"back.jpg\"/><Sun file=\"sun.tga\"/></Scene>");
    }

    // The frame routine at a frame count, then the frame drawn anew from the
    // same flakes and count; the number of pixels in which they differ.
    // Before the frame routine the drawable is filled with magenta, which no
    // frame has, so that a pixel the routine leaves unwritten shows.
    int differingPixels(int count) {
        frameCounter = count;
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderFrame();
        capture();
        const std::vector<unsigned char> routine = frame_;
        beginFrame();
        if (areas_.empty()) {
            currentScene->draw();
            currentScene->fade(count);
        } else {
            drawInEachArea(count);
        }
        glPopMatrix();
        capture();
        int differing = 0;
        for (std::size_t i = 0; i < frame_.size(); i += 4)
            if (frame_[i] != routine[i] || frame_[i + 1] != routine[i + 1] || frame_[i + 2] != routine[i + 2])
                ++differing;
        return differing;
    }

    // Two frames in each phase: the first may keep the backdrop, the second
    // puts it back.
    void expectSamePixelsInEveryPhase(const std::string& when) {
        const int interval = g_options.changeFrequency * 2000;
        const struct {
            const char* name;
            int count;
        } phases[] = {{"black", 0}, {"fade-in", 50}, {"plain", 200}, {"fade-out", interval + 50}};
        for (const auto& phase : phases)
            for (int frame = 0; frame < 2; ++frame)
                EXPECT_EQ(differingPixels(phase.count), 0)
                    << when << ", " << phase.name << ", frame " << frame;
    }

    // The picture of a window over several monitors drawn anew: in each area
    // the whole frame with that area's viewport and projection, cut to the
    // area. Leaves the last area's viewport and projection set, as the frame
    // routine does.
    void drawInEachArea(int count) {
        glEnable(GL_SCISSOR_TEST);
        for (const ViewArea& a : areas_) {
            const int bottom = height_ - a.y - a.height;
            glScissor(a.x, bottom, a.width, a.height);
            const ViewportLayout v = computeViewport(a.width, a.height, g_options.KeepAspect_1_6 != 0);
            glViewport(a.x + v.x, bottom + v.y, v.width, v.height);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            gluPerspective(100.0, v.aspect, 0.0, 100.0);
            glMatrixMode(GL_MODELVIEW);
            currentScene->draw();
            currentScene->fade(count);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // The areas the frame shows its pictures in (none: the whole window).
    std::vector<ViewArea> areas_;

private:
    TempDir tmp_;
    MessageBoxRecorder boxes_;
    std::unique_ptr<SaverStateGuard> saved_;
};

TEST_P(FramePixels, SameAsDrawingEverythingAnewWithAndWithoutTheKeptAspect) {
    const int w = GetParam().width, h = GetParam().height;
    for (int keepAspect : {0, 1, 0}) {
        g_options.KeepAspect_1_6 = keepAspect;
        resizeViewport(w, h);
        expectSamePixelsInEveryPhase("KeepAspect_1_6 " + std::to_string(keepAspect));
    }
}

TEST_P(FramePixels, SameAfterTheWindowOrTheSceneChanges) {
    const int w = GetParam().width, h = GetParam().height;
    resizeViewport(w, h);
    expectSamePixelsInEveryPhase("first size");
    // The window reported smaller: the viewport covers part of the drawable.
    resizeViewport(w / 2, h - 10);
    expectSamePixelsInEveryPhase("resized");
    resizeViewport(w, h);
    expectSamePixelsInEveryPhase("resized back");
    // Another scene at the same size, then the change the rotation makes.
    const std::string first = currentScene->folder();
    replaceScene(currentScene, first == "a" ? "b" : "a");
    expectSamePixelsInEveryPhase("scene replaced");
    const unsigned long replaced = currentScene->serial();
    frameCounter = g_options.changeFrequency * 2000 + 100;
    renderFrame();
    ASSERT_EQ(frameCounter, 1);
    ASSERT_NE(currentScene->serial(), replaced);
    expectSamePixelsInEveryPhase("after the scene change");
}

// Monitors of different sizes, one lower than the other so that a strip of
// the window shows none; and two of the same size side by side.
TEST_P(FramePixels, SameOnSeveralMonitorsAsDrawingEachAnew) {
    const int w = GetParam().width, h = GetParam().height;
    const int left = w * 5 / 8;
    const std::vector<ViewArea> differentSizes{{0, 0, left, h}, {left, h / 4, w - left, h - h / 4}};
    // The same last monitor, which leaves the GL's last viewport and
    // projection as they were: a backdrop kept for the other layout is stale.
    const std::vector<ViewArea> leftNarrower{{0, 0, left / 2, h}, {left, h / 4, w - left, h - h / 4}};
    const std::vector<ViewArea> halves{{0, 0, w / 2, h}, {w / 2, 0, w / 2, h}};
    const struct {
        const char* name;
        const std::vector<ViewArea>& areas;
        int keepAspect;
    } steps[] = {
        {"different sizes", differentSizes, 0}, {"different sizes", differentSizes, 1},
        {"left narrower", leftNarrower, 1},     {"two halves", halves, 1},
        {"two halves", halves, 0},              {"left narrower", leftNarrower, 0},
    };
    for (const auto& step : steps) {
        areas_ = step.areas;
        g_options.KeepAspect_1_6 = step.keepAspect;
        resizeViewports(w, h, areas_);
        expectSamePixelsInEveryPhase(std::string(step.name) + ", KeepAspect_1_6 " + std::to_string(step.keepAspect));
    }
    // Back to one picture on the whole window.
    areas_.clear();
    resizeViewports(w, h, {{0, 0, w, h}});
    expectSamePixelsInEveryPhase("one monitor again");
}

TEST_P(FramePixels, EachMonitorShowsAWholePictureAndNothingElseIsDrawn) {
    const int w = GetParam().width, h = GetParam().height;
    frameCounter = 200;  // no fade
    resizeViewports(w, h, {{0, 0, w / 2, h}, {w / 2, 0, w / 2, h}});
    renderFrame();
    capture();
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) differing += !(pixel(x, y) == pixel(x + w / 2, y));
    EXPECT_EQ(differing, 0) << "the two halves differ";
    EXPECT_FALSE(nearColour(pixel(w / 4, h / 2), Rgba{0, 0, 0, 255}, 0)) << "no picture";

    // The smaller monitor lower: the strip above it stays black.
    resizeViewports(w, h, {{0, 0, w / 2, h}, {w / 2, h / 2, w / 2, h - h / 2}});
    renderFrame();
    capture();
    EXPECT_EQ(extentOf(Rgba{0, 0, 0, 255}).y1, h) << "the left monitor shows a picture";
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            const bool black = nearColour(pixel(x, y), Rgba{0, 0, 0, 255}, 0);
            if (y >= h - h / 2) {
                EXPECT_TRUE(black) << "above the right monitor at " << x << ", " << y;
            }
            lit += !black;
        }
    EXPECT_GT(lit, (w / 2) * (h - h / 2) / 2) << "the right monitor shows little";
}

INSTANTIATE_TEST_SUITE_P(TwoSizes, FramePixels, ::testing::Values(Size{160, 120}, Size{240, 100}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
