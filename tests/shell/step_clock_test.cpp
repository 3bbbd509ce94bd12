// The snow of a hack run keeps its speed whatever the frame rate: one step
// per 10 ms of elapsed time, the catch-up capped after a stall, and the
// scene change after the same number of steps, at the same time, at every
// frame rate. The clock is driven by hand; nothing here waits.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/scenario.h"
#include "saver/frame_steps.h"
#include "scene/scene.h"
#include "settings/options.h"
#include "shell/step_clock.h"
#include "support/data_dir_test.h"

TEST(StepClock, OneStepPerTenMillisecondsTheRestCarriedToTheNextFrame) {
    struct Reading {
        int32_t now;
        int steps;
    };
    const struct {
        const char* name;
        std::vector<Reading> readings;
    } cases[] = {
        {"the first frame takes one step", {{5000, 1}, {5000, 0}, {5009, 0}, {5010, 1}}},
        {"frames 11 ms apart",
         {{0, 1}, {11, 1}, {22, 1}, {33, 1}, {44, 1}, {55, 1}, {66, 1}, {77, 1}, {88, 1}, {99, 1}, {110, 2}}},
        {"frames 30 ms apart", {{0, 1}, {30, 3}, {60, 3}, {90, 3}}},
        {"frames 35 ms apart", {{0, 1}, {35, 3}, {70, 4}, {105, 3}, {140, 4}}},
        {"an uneven frame", {{100, 1}, {117, 1}, {300, 19}, {301, 0}}},
        {"a second's worth is still taken", {{0, 1}, {1000, 100}, {1010, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StepClock clock;
        for (const Reading& r : c.readings) EXPECT_EQ(clock.stepsDue(r.now), r.steps) << "at " << r.now;
    }
}

TEST(StepClock, TheSameStepsByTheSameTimeWhateverTheFrameGap) {
    for (int32_t gap : {11, 16, 30, 33, 47, 100, 250}) {
        StepClock clock;
        long steps = 0;
        int32_t now = 700;
        for (; now - 700 <= 60000; now += gap) {
            steps += clock.stepsDue(now);
            // By every frame: the first step plus one per 10 ms since.
            ASSERT_EQ(steps, 1 + (now - 700) / 10) << "gap " << gap << " at " << now;
        }
    }
}

TEST(StepClock, AStallCostsAtMostOneSecondOfSteps) {
    StepClock clock;
    EXPECT_EQ(clock.stepsDue(0), 1);
    EXPECT_EQ(clock.stepsDue(30), 3);
    EXPECT_EQ(clock.stepsDue(60035), StepClock::kMaxSteps) << "a minute suspended";
    // The time beyond the cap is dropped, not owed: the next frames take
    // the steps of their own time only.
    EXPECT_EQ(clock.stepsDue(60065), 3);
    EXPECT_EQ(clock.stepsDue(60095), 3);
    EXPECT_EQ(StepClock::kMaxSteps * StepClock::kStepMillis, 1000);
}

TEST(StepClock, FramesFurtherApartThanASecondStillTakeTheirTime) {
    for (int32_t gap : {0, 30, 100, 500}) EXPECT_EQ(StepClock(gap).maxSteps(), StepClock::kMaxSteps) << gap;
    StepClock clock(3000);  // --delay 3000000
    EXPECT_EQ(clock.maxSteps(), 600);
    EXPECT_EQ(clock.stepsDue(0), 1);
    EXPECT_EQ(clock.stepsDue(3000), 300);
    EXPECT_EQ(clock.stepsDue(6005), 300);
    EXPECT_EQ(clock.stepsDue(60000), 600) << "a stall of many frames";
}

TEST(StepClock, CountsAcrossTheWrapOfTheMillisecondClock) {
    StepClock clock;
    EXPECT_EQ(clock.stepsDue(INT_MAX - 14), 1);
    EXPECT_EQ(clock.stepsDue(INT_MIN + 15), 3);  // 30 ms later
    EXPECT_EQ(clock.stepsDue(INT_MIN + 25), 1);
}

namespace {

class SnowByTheClock : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        savedFrequency_ = g_options.changeFrequency;
        g_options.changeFrequency = 1;  // the change is due at count 2100
        writeScene("a", "<Scene/>");
        writeScene("b", "<Scene/>");
        tmp.write("list.xml", "<S><Scenes><Scene path=\"a\"/><Scene path=\"b\"/></Scenes></S>");
        list.load("list.xml");
        ASSERT_EQ(list.count(), 2);
    }
    void TearDown() override {
        g_options.changeFrequency = savedFrequency_;
        DataDirTest::TearDown();
    }
    Scenario list;

private:
    int savedFrequency_ = 0;
};

}  // namespace

// Frames at several rates, each taking the steps the clock says (as the
// frame routine does: the first ones undrawn, the last its own, all on the
// same timeline): the scene changes on the same step, and within one frame
// gap of the same moment.
TEST_F(SnowByTheClock, TheSceneChangesAfterTheSameStepsWhateverTheFrameRate) {
    for (int32_t gap : {11, 30, 47, 100}) {
        SCOPED_TRACE("frames " + std::to_string(gap) + " ms apart");
        Scene* scene = new Scene("a");
        ASSERT_TRUE(scene->loaded());
        int counter = 0;
        StepClock clock;
        long steps = 0;
        long changedAtStep = 0;
        int32_t changedAt = -1;
        for (int32_t now = 0; now < 30000 && changedAt < 0; now += gap) {
            const int due = clock.stepsDue(now);
            for (int i = 0; i < due; ++i) {
                const int before = counter;
                advanceSteps(scene, &list, 1, counter, 1);
                ++steps;
                if (counter < before && changedAt < 0) {
                    changedAtStep = steps;
                    changedAt = now;
                }
            }
        }
        EXPECT_EQ(changedAtStep, 2101) << "counts 0 to 2100, the change on the count 2100";
        EXPECT_GE(changedAt, 21000);
        EXPECT_LT(changedAt, 21000 + gap);
        delete scene;
    }
}

TEST_F(SnowByTheClock, UndrawnStepsKeepTheRulesOfTheChange) {
    Scene* scene = new Scene("a");
    Scene* const original = scene;
    int counter = 0;
    advanceSteps(scene, &list, 0, counter, 2300);
    EXPECT_EQ(scene, original) << "changes switched off";
    EXPECT_EQ(counter, 2300);
    advanceSteps(scene, &list, 1, counter, 0);
    EXPECT_EQ(counter, 2300) << "no step, no count";
    advanceSteps(scene, &list, 1, counter, 1);
    EXPECT_EQ(counter, 1) << "switched on past its time: the change comes on the next step";
    delete scene;
    Scene* none = nullptr;
    advanceSteps(none, &list, 1, counter, 5);
    EXPECT_EQ(counter, 6) << "no scene: the count goes on";
}
