// Whatever integer a hand-edited settings file holds, the saver draws a
// picture with snow in it and lets each scene stay for more than a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "catalogue/scenario.h"
#include "platform/random.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/gl_scene_fixture.h"

namespace {

struct Field {
    const char* name;
    int32_t Options::*member;
};

const Field kFields[] = {
    {"SoundsEnabled", &Options::SoundsEnabled},
    {"KeepAspect_1_6", &Options::KeepAspect_1_6},
    {"DoNotUseAccumBuffer", &Options::DoNotUseAccumBuffer},
    {"SleepEnabled", &Options::SleepEnabled},
    {"IgnoreMouseMove", &Options::IgnoreMouseMove},
    {"RunCount", &Options::RunCount},
    {"Day", &Options::Day},
    {"Month", &Options::Month},
    {"xSpeed", &Options::xSpeed},
    {"zSpeed", &Options::zSpeed},
    {"changeSkyAtStartUp", &Options::changeSkyAtStartUp},
    {"changeSkyDuring", &Options::changeSkyDuring},
    {"changeFrequency", &Options::changeFrequency},
};

const int32_t kExtremes[] = {INT32_MIN, -1000000, -1, 0, 1000000, INT32_MAX};

class ExtremeSettings : public GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        writePictureScene("a", false);
        writePictureScene("b", false);
        tmp.write("list.xml", "<S><Scenes><Scene path=\"a\"/><Scene path=\"b\"/></Scenes></S>");
        list.load("list.xml");
        ASSERT_EQ(list.count(), 2);
    }
    void TearDown() override {
        deleteScene(scene);
        GlSceneTest::TearDown();
    }

    // Flakes that the camera sees, faintly at least: inside the view at
    // their depth and not transparent.
    int flakesInView() const {
        int n = 0;
        for (int i = 0; i < Scene::kFlakeCount; ++i) {
            const Snowflake& f = *scene->snowflake(i);
            // The view reaches about 1.19 units up and down (and 1.6 times
            // that across) per unit of distance from the eye at z 100.
            const double half = 1.19 * (100.0 - f.z);
            if (f.z / 50.0 >= 0.1 && f.y > -half && f.y < half && f.x > -1.6 * half && f.x < 1.6 * half) ++n;
        }
        return n;
    }

    Scenario list;
    Scene* scene = nullptr;
    int counter = 0;
};

}  // namespace

TEST_F(ExtremeSettings, EveryValueOfEveryFieldShowsSnowAndKeepsEachScene) {
    const Options defaults;
    for (const Field& field : kFields) {
        for (int32_t value : kExtremes) {
            SCOPED_TRACE(testing::Message() << field.name << " = " << value);
            g_options = defaults;
            g_options.*field.member = value;
            platform::seedRandom(3);
            deleteScene(scene);
            replaceScene(scene, list.choosePath().c_str());
            ASSERT_TRUE(scene->loaded());
            const Rgba back = backgroundColour(*scene);
            counter = 1;
            int changes = 0;
            int leastFlakes = Scene::kFlakeCount;
            int brightest = 0;
            for (int frame = 0; frame < 300; ++frame) {
                const int count = counter;
                // Half way into a turn of 100 frames the fades leave the most.
                const bool looked = counter % 100 == 50;
                clear();
                scene->update();
                if (looked) scene->draw();
                runSceneChangeStep(scene, &list, g_options.changeSkyDuring, counter);
                if (counter != count + 1) ++changes;  // a change restarts the count
                if (!looked) continue;
                leastFlakes = std::min(leastFlakes, flakesInView());
                capture();
                const Rgba p = pixel(kWidth / 2, kHeight / 2);
                brightest = std::max(brightest, p.b);
            }
            // The shortest turn of a scene is 100 frames.
            EXPECT_LE(changes, 3);
            // The picture shows through the fades at some time.
            EXPECT_GE(brightest, back.b / 5) << "background blue " << back.b;
            // The snow stays in the picture, whatever the wind.
            EXPECT_GE(leastFlakes, 200);
        }
    }
}
