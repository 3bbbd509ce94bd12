#include "saver/scene_change.h"

#include <climits>
#include <string>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "scene/current_scene.h"
#include "scene/fade.h"
#include "scene/scene.h"
#include "settings/options.h"

int frameCounter = 0;

namespace {

// Whether scenes change (and so fade) at all.
bool scenesChange(const Scene* scene, Scenario* scenario, int changeSkyDuring) {
    const int enabledScenes = scenario ? scenario->countEnabled() : 0;
    return enabledScenes > 1 && changeSkyDuring != 0 && scene;
}

// One step of the change timeline; drawn says whether the fade quad of this
// count is drawn (a frame's own step) or not (a step no frame shows). Both
// ask the same timeline whether the change is due.
void sceneChangeStep(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter, bool drawn) {
    if (scenesChange(scene, scenario, changeSkyDuring)) {
        // A scene that could not be loaded draws nothing and never asks for
        // a change itself; it still gives way when its turn is over, so one
        // broken folder cannot stop the rotation and leave the screen black.
        const bool due = drawn && scene->loaded() ? scene->fade(counter)
                                                  : fadeQuadsAt(counter, g_options.changeFrequency).changeDue;
        if (due) {
            const std::string next = scenario->choosePath();
            replaceScene(scene, next.c_str());
            counter = 0;
        }
    }
    // Saturates rather than overflowing in a run of many months with
    // changes switched off.
    if (counter < INT_MAX) ++counter;
}

}  // namespace

void runSceneChangeStep(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter) {
    sceneChangeStep(scene, scenario, changeSkyDuring, counter, true);
}

void runSceneChangeStep() {
    runSceneChangeStep(currentScene, currentScenario, g_options.changeSkyDuring, frameCounter);
}

void countSceneChangeStep(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter) {
    sceneChangeStep(scene, scenario, changeSkyDuring, counter, false);
}

void drawSceneChangeFade() {
    if (scenesChange(currentScene, currentScenario, g_options.changeSkyDuring) && currentScene->loaded())
        currentScene->fade(frameCounter);
}
