// Frames that take several steps (as a hack run draws them): a frame of N
// steps shows exactly the picture, the count and the scene that N frames of
// one step end on, scene changes and fades included, and a frame with no
// step due draws nothing.
#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "platform/random.h"
#include "render/picture_files.h"
#include "saver/frame.h"
#include "saver/frame_steps.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"
#include "support/gl_test.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

#include "saver_state_guard.h"

namespace {

// What the source tells the frame routine: the steps of the next frame.
int g_queuedSteps = 1;
int queuedSteps() { return g_queuedSteps; }

struct Ending {
    std::vector<unsigned char> pixels;
    int counter;
    std::string folder;
};

class FrameSteps : public GlTest {
protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 60;
    FrameSteps() : GlTest(kWidth, kHeight) {}

    void SetUp() override {
        GlTest::SetUp();
        saved_ = std::make_unique<SaverStateGuard>();
        DataDir = tmp_.path() + "/";
        g_options = Options();
        g_options.changeSkyDuring = 1;
        g_options.changeFrequency = 0;  // a change every 100 steps, fades overlapping
        tmp_.write("_snowflakes/sf4.jpg", pictures::solidJpeg(8, 8, {255, 255, 255}));
        tmp_.write("_snowflakes/sf4a.jpg", pictures::greyJpeg(8, 8, 220));
        writeScene("a", {40, 90, 200});
        writeScene("b", {200, 120, 30});
        tmp_.write("list.xml",
                   "<S><Scenes><Scene path=\"a\" enabled=\"1\"/><Scene path=\"b\" enabled=\"1\"/></Scenes></S>");
        resizeViewport(kWidth, kHeight);
        setFrameStepSource(queuedSteps);
    }
    void TearDown() override {
        setFrameStepSource(nullptr);
        saved_.reset();
        GlTest::TearDown();
    }

    void writeScene(const std::string& folder, pictures::Rgb colour) {
        tmp_.write(folder + "/back.jpg", pictures::solidJpeg(32, 16, colour));
        tmp_.write(folder + "/scene.xml", "<Scene><Back file=\"back.jpg\"/></Scene>");
    }

    // From the same start, frames taking the given steps each; the last
    // frame's picture, the count and the scene they end on.
    Ending run(const std::vector<int>& stepsPerFrame) {
        // The list remembers its last choice: each run starts with a new one.
        delete currentScenario;
        currentScenario = new Scenario;
        currentScenario->load("list.xml");
        platform::seedRandom(11);
        frameCounter = 0;
        replaceScene(currentScene, "a");
        for (int steps : stepsPerFrame) {
            g_queuedSteps = steps;
            renderFrame();
        }
        capture();
        return Ending{frame_, frameCounter, currentScene->folder()};
    }

    static std::vector<int> repeated(int steps, int frames) { return std::vector<int>(frames, steps); }

private:
    TempDir tmp_;
    MessageBoxRecorder boxes_;
    std::unique_ptr<SaverStateGuard> saved_;
};

}  // namespace

TEST_F(FrameSteps, AFrameOfNStepsEndsWhereNFramesOfOneStepDo) {
    // 270 steps: changes on the steps 101 and 201 (the counts 100), then
    // the count 70, fading; 165 steps: one change, then the count 65.
    const struct {
        const char* name;
        std::vector<int> oneByOne;
        std::vector<int> grouped;
        int counter;
    } cases[] = {
        {"3 a frame", repeated(1, 270), repeated(3, 90), 70},
        {"10 a frame", repeated(1, 270), repeated(10, 27), 70},
        {"uneven, the change inside a frame", repeated(1, 165), {1, 4, 37, 58, 2, 1, 1, 61}, 65},
        {"a second's worth", repeated(1, 165), {100, 65}, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ending expected = run(c.oneByOne);
        EXPECT_EQ(expected.counter, c.counter);
        const Ending grouped = run(c.grouped);
        EXPECT_EQ(grouped.counter, expected.counter);
        EXPECT_EQ(grouped.folder, expected.folder);
        int differing = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) differing += grouped.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0) << "bytes differing from the one-step frames";
    }
}

TEST_F(FrameSteps, AFrameWithNoStepDueLeavesThePictureAndTheCount) {
    const Ending before = run({1, 1, 1});
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    g_queuedSteps = 0;
    renderFrame();
    capture();
    EXPECT_EQ(frameCounter, before.counter);
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), (Rgba{255, 0, 255, 255})) << "nothing drawn";
}

TEST_F(FrameSteps, WithoutASourceEveryFrameIsOneStep) {
    setFrameStepSource(nullptr);
    EXPECT_EQ(takeFrameSteps(), 1);
    g_queuedSteps = 50;  // not asked
    frameCounter = 7;
    replaceScene(currentScene, "a");
    renderFrame();
    EXPECT_EQ(frameCounter, 8);
}
