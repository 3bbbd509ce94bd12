#include "shell/step_clock.h"

#include "platform/clock.h"

int StepClock::stepsDue(int32_t now) {
    if (!started_) {
        started_ = true;
        takenUpTo_ = now;
        return 1;
    }
    const uint32_t steps = platform::millisElapsed(takenUpTo_, now) / static_cast<uint32_t>(kStepMillis);
    if (steps > static_cast<uint32_t>(kMaxSteps)) {
        takenUpTo_ = now;
        return kMaxSteps;
    }
    // In unsigned arithmetic, like the clock's own, across its wrap.
    takenUpTo_ = static_cast<int32_t>(static_cast<uint32_t>(takenUpTo_) + steps * static_cast<uint32_t>(kStepMillis));
    return static_cast<int>(steps);
}
