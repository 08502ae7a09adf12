#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/FindTargetsConfig.h"

namespace Vantreel {

REFLECT(FindTargetsConfig, type) {}

// Leaves `result` as it was passed in; the 0 matters only if `NotBuiltYet` returns.
[[gnu::weak]] auto FindTargetsConfig::GetTargets(const OperationContext&, ActorList&, bool, ELimitType) const -> int {
    NotBuiltYet("FindTargetsConfig::GetTargets");
    return {};
}

[[gnu::weak]] auto FindTargetsConfig::GetFirstTarget(const OperationContext&, ActorList&) const -> Ref<Actor> {
    NotBuiltYet("FindTargetsConfig::GetFirstTarget");
    return {};
}

[[gnu::weak]] auto FindTargetsConfig::GetFirstTarget(const OperationContext&, HashString, int, bool, ActorList&) const
    -> Ref<Actor> {
    NotBuiltYet("FindTargetsConfig::GetFirstTarget");
    return {};
}

[[gnu::weak]] auto FindTargetsConfig::ContainsTarget(Ref<Actor>, const OperationContext&, ActorList&, bool) const
    -> bool {
    NotBuiltYet("FindTargetsConfig::ContainsTarget");
    return {};
}

[[gnu::weak]] auto FindTargetsConfig::GetOrigin(Actor&) const -> Origin {
    NotBuiltYet("FindTargetsConfig::GetOrigin");
    return {};
}

[[gnu::weak]] void FindTargetsConfig::GetInput(const OperationContext&, const Origin&, ActorList&) const {
    NotBuiltYet("FindTargetsConfig::GetInput");
}

} // namespace Vantreel
