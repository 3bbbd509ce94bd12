/*
 * Holds the frame clock that the run loops share and tests it against the 11-millisecond gap.
 */
#include "shell/frame_pacing.h"

#include "platform/clock.h"

int32_t LastFrameClock = 0;

bool frameDue(int32_t now, int32_t last) { return platform::millisPassed(last, now, kFrameGapMillis); }

int32_t millisUntilFrameDue(int32_t now, int32_t last) {
    return platform::millisUntilPassed(last, now, kFrameGapMillis);
}
