// The start of rendering in a window: the scene list and the first scene.
#pragma once

// Brings a window whose context is current to the state frames need: seeds
// the random generator, rebuilds and loads the scene list, builds the first
// scene, sets the fixed GL state and loads the shaders where OpenGL 2.0 is
// present. Replaces (and disposes of) the previous scene list and scene.
void initRendering();
