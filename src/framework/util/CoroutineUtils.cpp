/*
 * Builds deferred calls from coroutines that yield a wait and then run the action. The frame and
 * condition variants yield the end of a frame repeatedly.
 */
#include "framework/util/CoroutineUtils.h"

#include "engine/time/Time.h"

namespace Vantreel::CoroutineUtils {

Routine CallAfterDelay(float delaySec, Callback<void()> action) {
    co_yield Seconds(delaySec);
    action();
}

Routine CallAfterRealtimeDelay(float delaySec, Callback<void()> action) {
    co_yield RealSeconds(delaySec);
    action();
}

Routine CallAfterNFrames(int frameCount, Callback<void()> action) {
    // The test includes zero, so a count of 0 yields once and a count of 2 yields three times.
    for (; frameCount >= 0; --frameCount) {
        co_yield WaitForEndFrame;
    }
    action();
}

Routine CallAfterTrueCondition(ConditionResultDel conditionChecker, Callback<void()> action,
                               std::optional<Yield> initialWait) {
    if (initialWait) {
        co_yield *initialWait;
    }
    // Just a checker that was never set is an error; one whose owner is gone ends the loop below
    // quietly.
    if (conditionChecker == ConditionResultDel()) {
        throw ArgumentError("CallAfterTrueCondition needs a condition");
    }
    while (conditionChecker) {
        if (conditionChecker()) {
            action();
            co_return;
        }
        co_yield WaitForEndFrame;
    }
}

Routine WaitUnscaledTime(float delay) {
    // With 0.05 s and frames of 0.02 s, this takes three frames.
    while (delay > 0) {
        co_yield WaitForEndFrame;
        delay -= Time::UnscaledDeltaTime();
    }
}

} // namespace Vantreel::CoroutineUtils
