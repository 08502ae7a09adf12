/*
 * Weak definitions that yield at link time to ordinary ones of the same functions, and otherwise
 * report their own name when called.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/AbstractEffectController.h"

namespace Vantreel {

[[gnu::weak]] auto InitializeEffectArgs::MethodCallCount() const -> int {
    NotBuiltYet("InitializeEffectArgs::MethodCallCount");
    return {};
}

REFLECT(AbstractEffectController, type) {}

// A reference cannot be empty, so this throws where the count above returns zero.
[[gnu::weak]] auto AbstractEffectController::Parameters() const -> EffectParameterCollection& {
    NotBuiltYet("AbstractEffectController::Parameters");
    throw InvalidOperationError("AbstractEffectController::Parameters has nothing to give yet");
}

} // namespace Vantreel
