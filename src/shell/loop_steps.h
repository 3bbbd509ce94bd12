// The steps every run loop shares, whichever mode it runs.
#pragma once

#include "platform/win_types.h"

class CScreensaverApp;

// How long a loop waits when nothing is drawn (preview paused, window
// hidden, parent not yet visible): long enough to cost nothing, short
// enough that a parent that changes without telling us is noticed quickly.
constexpr int kIdleWaitMs = 50;

// Hands a message the loop has removed to PreTranslateMessage (whose answer
// is not consulted), TranslateMessage and DispatchMessageA.
void passOn(CScreensaverApp& app, MSG& msg);
