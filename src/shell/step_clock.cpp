/*
 * Turns clock readings into the 10 ms snow steps a frame owes; stepsDue keeps the reading up to
 * which steps were taken, so leftover time carries to the next call.
 */
#include "shell/step_clock.h"

#include "platform/clock.h"

StepClock::StepClock(int32_t frameGapMillis)
    : maxSteps_(frameGapMillis > 0 && frameGapMillis / kStepMillis * 2 > kMaxSteps
                    ? frameGapMillis / kStepMillis * 2
                    : kMaxSteps) {}

int StepClock::stepsDue(int32_t now) {
    if (!started_) {
        started_ = true;
        takenUpTo_ = now;
        return 1;
    }
    const uint32_t steps = platform::millisElapsed(takenUpTo_, now) / static_cast<uint32_t>(kStepMillis);
    if (steps > static_cast<uint32_t>(maxSteps_)) {
        takenUpTo_ = now;
        return maxSteps_;
    }
    // In unsigned arithmetic, like the clock's own, across its wrap.
    takenUpTo_ = static_cast<int32_t>(static_cast<uint32_t>(takenUpTo_) + steps * static_cast<uint32_t>(kStepMillis));
    return static_cast<int>(steps);
}
