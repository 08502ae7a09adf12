/*
 * Weak fallback definitions for the zombie's methods that are not inline in its header. An
 * ordinary definition of the same method wins at link time, so a program linked with one never
 * gets here. Each passes its own name to `NotBuiltYet`, and those with a result have an empty or
 * zero value to return.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/actors/zombie/Zombie.h"

namespace Vantreel {

REFLECT(Zombie, type) {}

[[gnu::weak]] auto Zombie::GetZombieConfig() const -> Ref<ZombieConfig> {
    NotBuiltYet("Zombie::GetZombieConfig");
    return {};
}

[[gnu::weak]] auto Zombie::Icon() const -> Ref<Sprite> {
    NotBuiltYet("Zombie::Icon");
    return {};
}

[[gnu::weak]] void Zombie::SetLane(Ref<ZombieLane>) {
    NotBuiltYet("Zombie::SetLane");
}

// The header's `CanMoveInternal` and `CanExecuteSkill` build on this; its false leaves both
// unblocked.
[[gnu::weak]] auto Zombie::IsRiledUp() const -> bool {
    NotBuiltYet("Zombie::IsRiledUp");
    return {};
}

[[gnu::weak]] void Zombie::WhenCreated() {
    NotBuiltYet("Zombie::WhenCreated");
}

[[gnu::weak]] void Zombie::OnSpawn() {
    NotBuiltYet("Zombie::OnSpawn");
}

[[gnu::weak]] void Zombie::OnTakeDamage(const DamagedArgs&) {
    NotBuiltYet("Zombie::OnTakeDamage");
}

[[gnu::weak]] void Zombie::Die(const DamagedArgs&, Ref<Actor>) {
    NotBuiltYet("Zombie::Die");
}

// The value here is 0, not the neutral factor of 1.
[[gnu::weak]] auto Zombie::GetDMRFactor() const -> float {
    NotBuiltYet("Zombie::GetDMRFactor");
    return {};
}

[[gnu::weak]] void Zombie::UpdateInternal() {
    NotBuiltYet("Zombie::UpdateInternal");
}

[[gnu::weak]] void Zombie::RaiseShield() {
    NotBuiltYet("Zombie::RaiseShield");
}

[[gnu::weak]] auto Zombie::ShieldBlocks(Ref<Actor>, DamageType) const -> bool {
    NotBuiltYet("Zombie::ShieldBlocks");
    return {};
}

[[gnu::weak]] void Zombie::ApplyShield(DamageConfig&, const OperationContext&, DamageType,
                                       TakeDamagePreprocessResult&) {
    NotBuiltYet("Zombie::ApplyShield");
}

} // namespace Vantreel
