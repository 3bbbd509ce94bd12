#include <GL/glew.h>  // before any other GL header

#include "saver/rendering_start.h"

#include <cstdio>
#include <string>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "render/shaders.h"
#include "render/surface.h"
#include "scene/current_scene.h"

namespace {

const char kScenarioFile[] = "defaultScenario.xml";

void replaceScenario(Scenario* next) {
    delete currentScenario;
    currentScenario = next;
}

// Rewrites the list file from the scene folders, keeping the flags the old
// list gives, and reads the rewritten list back.
void rebuildScenario() {
    replaceScenario(new Scenario);
    currentScenario->load(kScenarioFile);
    currentScenario->rescan(DataDir.c_str());
    replaceScenario(new Scenario);
    currentScenario->load(kScenarioFile);
}

}  // namespace

void initRendering() {
    platform::seedRandom(static_cast<unsigned int>(platform::calendarTime()));
    rebuildScenario();
    const std::string first = currentScenario->choosePath();
    replaceScene(currentScene, first.c_str());
    setFixedGlState();

    glewInit();
    if (glewIsSupported("GL_VERSION_2_0")) {
        std::fputs("Ready for OpenGL 2.0\n", stdout);
        std::fflush(stdout);
        loadRippleShaders();
    } else {
        std::fputs("OpenGL 2.0 not supported\n", stdout);
        std::fflush(stdout);
    }
}
