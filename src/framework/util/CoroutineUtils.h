#pragma once

#include "framework/Vantreel.h"

/// Routines that defer a call, usually started with `CoroutineManager::StartSafeCoroutine`. An action that is empty or
/// whose owner is gone is skipped. The forms with `data` hand it to the action.
namespace Vantreel::CoroutineUtils {

using ConditionResultDel = Callback<bool()>;

template <class T>
using ActionOn = std::type_identity_t<Callback<void(T)>>;

// In game time.
inline constexpr Seconds WaitFor10Ms{0.01f};
inline constexpr Seconds WaitFor100Ms{0.1f};
inline constexpr Seconds WaitFor200Ms{0.2f};
inline constexpr Seconds WaitFor500Ms{0.5f};
inline constexpr Seconds WaitFor1000Ms{1.0f};
inline constexpr EndOfFrameWait WaitForEndFrame;

Routine CallAfterDelay(float delaySec, Callback<void()> action);
Routine CallAfterRealtimeDelay(float delaySec, Callback<void()> action);

/// At the end of a frame: 0 is this frame, 1 the next. A negative count calls at once.
Routine CallAfterNFrames(int frameCount, Callback<void()> action);

/// Checks at once, or after `initialWait`, and then at the end of every frame. Gives up when the checker's owner is
/// gone.
Routine CallAfterTrueCondition(ConditionResultDel conditionChecker, Callback<void()> action,
                               std::optional<Yield> initialWait = std::nullopt);

/// Ends when frames of that many real seconds have ended.
Routine WaitUnscaledTime(float delay);

namespace Detail {

template <class T>
Callback<void()> WithData(Callback<void(T)> action, T data) {
    return [action = std::move(action), data = std::move(data)] { action(data); };
}

} // namespace Detail

template <class T>
Routine CallAfterDelay(float delaySec, ActionOn<T> action, T data) {
    return CallAfterDelay(delaySec, Detail::WithData(std::move(action), std::move(data)));
}

template <class T>
Routine CallAfterRealtimeDelay(float delaySec, ActionOn<T> action, T data) {
    return CallAfterRealtimeDelay(delaySec, Detail::WithData(std::move(action), std::move(data)));
}

template <class T>
Routine CallAfterNFrames(int frameCount, ActionOn<T> action, T data) {
    return CallAfterNFrames(frameCount, Detail::WithData(std::move(action), std::move(data)));
}

template <class T>
Routine CallAfterTrueCondition(ConditionResultDel conditionChecker, ActionOn<T> action, T data,
                               std::optional<Yield> initialWait) {
    return CallAfterTrueCondition(std::move(conditionChecker), Detail::WithData(std::move(action), std::move(data)),
                                  std::move(initialWait));
}

} // namespace Vantreel::CoroutineUtils
