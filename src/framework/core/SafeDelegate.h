#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A list of listeners that is meant to be called through `SafeCall`.
template <class... Args>
using SafeDelegate = Delegate<void(Args...)>;

/// The same with a result, which is the last listener's.
template <class R, class... Args>
using SafeDelegateRet = Delegate<R(Args...)>;

/// Calls in which a failing listener cannot break the caller. Its exception is logged and ends that one call, so the
/// listeners after it are skipped.
inline namespace SafeDelegateExtensions {

void CaughtException(const std::exception& exception);

/// Calls a `SafeDelegate`, a `Callback` or a `std::function`, unless it is empty.
template <class Listeners, class... Args>
    requires std::is_void_v<std::invoke_result_t<const Listeners&, Args...>>
void SafeCall(const Listeners& listeners, Args&&... arguments) {
    try {
        if (listeners) {
            listeners(std::forward<Args>(arguments)...);
        }
    } catch (const std::exception& exception) {
        CaughtException(exception);
    }
}

/// Gives `defaultResult` when nobody listens or a listener throws.
template <class R, class... Parameters, class... Args>
R SafeCallOr(std::type_identity_t<R> defaultResult, const SafeDelegateRet<R, Parameters...>& listeners,
             Args&&... arguments) {
    try {
        return listeners ? listeners(std::forward<Args>(arguments)...) : defaultResult;
    } catch (const std::exception& exception) {
        CaughtException(exception);
        return defaultResult;
    }
}

/// One `SafeCall` per element of `first`, with the elements of the `further` lists at the same index. All go to those
/// who listened at the start. A list that is, or becomes, too short ends the walk with a logged error.
template <class Listeners, class First, class... Further>
void SafeMultiCall(const Listeners listeners, const First& first, const Further&... further) {
    const std::size_t count = std::size(first);
    for (std::size_t index = 0; index < count; ++index) {
        if (index >= std::min({std::size(first), std::size(further)...})) {
            CaughtException(OutOfRangeError("An argument list is too short"));
            return;
        }
        // Copies, because a listener may change the lists.
        SafeCall(listeners, std::decay_t<decltype(first[index])>(first[index]),
                 std::decay_t<decltype(further[index])>(further[index])...);
    }
}

} // namespace SafeDelegateExtensions
} // namespace Vantreel
