/*
 * Draws a scene's frames with no window for a picture. It seeds the generator, builds the scene,
 * sets the GL state and projection, then calls renderFrame request.frames times.
 */
#include "saver/snapshot.h"

#include "catalogue/current_scenario.h"
#include "platform/random.h"
#include "render/surface.h"
#include "saver/frame.h"
#include "scene/current_scene.h"
#include "scene/scene.h"

bool drawSnapshotFrames(const SnapshotRequest& request) {
    // Seeded before the scene is built, so one seed gives the same snow in every run.
    platform::seedRandom(request.seed);
    replaceScene(currentScene, request.scene.c_str());
    if (!currentScene->loaded()) {
        deleteScene(currentScene);
        return false;
    }
    setFixedGlState();
    resizeViewport(request.width, request.height);
    for (int i = 0; i < request.frames; ++i) renderFrame();
    return true;
}
