/*
 * Weak fallbacks that report their names to `NotBuiltYet` and give way to strong definitions. The
 * predicted durations come out as 0 with them, because both pass through `ClampDuration`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/PushConfig.h"

namespace Vantreel {

REFLECT(PushConfig, type) {}

[[gnu::weak]] auto PushConfig::ClampDuration(float) const -> float {
    NotBuiltYet("PushConfig::ClampDuration");
    return {};
}

[[gnu::weak]] void PushConfig::GetChildOperations(List&) const {
    NotBuiltYet("PushConfig::GetChildOperations");
}

[[gnu::weak]] void PushConfig::Apply(const OperationContext&) {
    NotBuiltYet("PushConfig::Apply");
}

} // namespace Vantreel
