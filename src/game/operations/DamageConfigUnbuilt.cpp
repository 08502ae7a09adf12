/*
 * Weak fallbacks for the damage operations: each reports its name, deals no damage, and yields to
 * an ordinary definition at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/DamageConfig.h"

namespace Vantreel {

REFLECT(DamageConfig, type) {}

// Gives null instead of the shared instance, so a caller can't fill it in.
[[gnu::weak]] auto DamageConfig::Default() -> Ref<DamageConfig> {
    NotBuiltYet("DamageConfig::Default");
    return {};
}

[[gnu::weak]] auto DamageConfig::DamageTypeToDeathTag(DamageType) -> SkillTag {
    NotBuiltYet("DamageConfig::DamageTypeToDeathTag");
    return {};
}

// The fields keep their values, so settings of an earlier hit remain.
[[gnu::weak]] void DamageConfig::ResetDamageConfig() {
    NotBuiltYet("DamageConfig::ResetDamageConfig");
}

[[gnu::weak]] void DamageConfig::Apply(const OperationContext&) {
    NotBuiltYet("DamageConfig::Apply");
}

[[gnu::weak]] void DamageConfig::HandleOverkill(const OperationContext&) {
    NotBuiltYet("DamageConfig::HandleOverkill");
}

REFLECT(DamageEnvironmentConfig, type) {}

[[gnu::weak]] void DamageEnvironmentConfig::Apply(const OperationContext&) {
    NotBuiltYet("DamageEnvironmentConfig::Apply");
}

// Null is also the answer for a position without an actor.
[[gnu::weak]] auto DamageEnvironmentConfig::CenterActor(const OperationContext&) const -> Ref<Actor> {
    NotBuiltYet("DamageEnvironmentConfig::CenterActor");
    return {};
}

} // namespace Vantreel
