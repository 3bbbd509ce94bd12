// The frame routine against the straightforward frame that draws everything
// anew: the same pixels in every phase of a scene's time, in drawables of two
// sizes, with and without the 1.6 : 1 viewport, and after the window, the
// viewport or the scene changed (when a copy of an earlier frame's backdrop
// would be stale).
#include <GL/glew.h>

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

namespace {

struct Size {
    int width, height;
};

class FramePixels : public GlTest, public ::testing::WithParamInterface<Size> {
protected:
    FramePixels() : GlTest(GetParam().width, GetParam().height) {}

    void SetUp() override {
        GlTest::SetUp();
        savedOptions_ = g_options;
        savedDataDir_ = DataDir;
        savedCounter_ = frameCounter;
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
        deleteScene(currentScene);
        delete currentScenario;
        currentScenario = nullptr;
        g_options = savedOptions_;
        DataDir = savedDataDir_;
        frameCounter = savedCounter_;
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
        currentScene->draw();
        currentScene->fade(count);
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

private:
    TempDir tmp_;
    MessageBoxRecorder boxes_;
    Options savedOptions_;
    std::string savedDataDir_;
    int savedCounter_ = 0;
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

INSTANTIATE_TEST_SUITE_P(TwoSizes, FramePixels, ::testing::Values(Size{160, 120}, Size{240, 100}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
