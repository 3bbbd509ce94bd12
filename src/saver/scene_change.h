// The timed change from one scene to another, run once per frame by the frame
// routine right after the scene is drawn and before the frame is presented,
// and once per step that a frame leaves undrawn (saver/frame_steps.h).
#pragma once

class Scene;
class Scenario;

// Steps since the process started or the last automatic scene change.
extern int frameCounter;

// With two or more enabled scenes and changes switched on, draws the fade
// quad for the current count and, when the change is due, replaces the scene
// with a new random choice and restarts the count; in every frame the count
// then goes up by one. Works on the values it is given.
void runSceneChangeStep(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter);

// The same on currentScene, currentScenario, g_options.changeSkyDuring and
// frameCounter.
void runSceneChangeStep();

// Draws the fade quad that the step draws in this frame, and nothing else:
// no count, no change. For the pictures a frame shows on further monitors
// before the step runs with the last one.
void drawSceneChangeFade();

// The same step for a step that no frame shows: the change when it is due
// and the count, with no fade quad drawn, so it needs no rendering context
// unless the scene is replaced.
void countSceneChangeStep(Scene*& scene, Scenario* scenario, int changeSkyDuring, int& counter);
