#include "saver/frame_steps.h"

#include "catalogue/current_scenario.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"

namespace {

FrameStepSource g_stepSource = nullptr;

}  // namespace

void setFrameStepSource(FrameStepSource source) { g_stepSource = source; }

int takeFrameSteps() { return g_stepSource ? g_stepSource() : 1; }

void advanceSteps(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter, int steps) {
    for (int i = 0; i < steps; ++i) {
        // The order of a frame's own step: the flakes move, then the
        // timeline counts (and may bring the next scene).
        if (scene) scene->update();
        countSceneChangeStep(scene, scenario, changeSkyDuring, counter);
    }
}

void advanceSteps(int steps) {
    advanceSteps(currentScene, currentScenario, g_options.changeSkyDuring, frameCounter, steps);
}
