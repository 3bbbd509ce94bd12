// The process-wide values a frame test changes (the settings, the data
// directory, the frame counter, the scene and the scene list), given back
// as they were when the guard goes: the scene and the list the test made
// are deleted.
#pragma once

#include <string>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"

class SaverStateGuard {
public:
    SaverStateGuard() : options_(g_options), dataDir_(DataDir), counter_(frameCounter) {}
    ~SaverStateGuard() {
        deleteScene(currentScene);
        delete currentScenario;
        currentScenario = nullptr;
        g_options = options_;
        DataDir = dataDir_;
        frameCounter = counter_;
    }
    SaverStateGuard(const SaverStateGuard&) = delete;
    SaverStateGuard& operator=(const SaverStateGuard&) = delete;

private:
    Options options_;
    std::string dataDir_;
    int counter_;
};
