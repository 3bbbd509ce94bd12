#include "shell/frame_pacing.h"

#include "platform/clock.h"

int32_t LastFrameClock = 0;

namespace {
// Frames are drawn once more than 10 milliseconds have passed.
const int32_t kFrameGap = 11;
}  // namespace

bool frameDue(int32_t now, int32_t last) { return platform::millisPassed(last, now, kFrameGap); }

int32_t millisUntilFrameDue(int32_t now, int32_t last) { return platform::millisUntilPassed(last, now, kFrameGap); }
