// How many steps of the snow and of the scene-change timeline one frame
// takes. The full-screen saver and the previews take one per frame; a run
// that keeps the snow at its speed whatever its frame rate (a hack run)
// sets a source that says how many steps each frame owes, and the frame
// routine takes all but the last of them here, undrawn, before its own.
#pragma once

class Scene;
class Scenario;

// Says how many steps the frame being drawn takes; 0 when none is due yet.
using FrameStepSource = int (*)();

// Sets the source the frame routine asks; null goes back to one step a
// frame.
void setFrameStepSource(FrameStepSource source);

// The steps of the frame being drawn: what the source says (asked once per
// frame), 1 without a source.
int takeFrameSteps();

// Takes steps that no frame shows: in each, the scene's flakes move once
// (Scene::update) and the scene-change timeline counts one step, replacing
// the scene when its time is up, exactly as in a frame's own step, but
// nothing is drawn. Works on the values it is given.
void advanceSteps(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter, int steps);

// The same on currentScene, currentScenario, g_options.changeSkyDuring and
// frameCounter.
void advanceSteps(int steps);
