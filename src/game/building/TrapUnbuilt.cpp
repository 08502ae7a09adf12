/*
 * Gives Trap's methods weak definitions that pass their own name to NotBuiltYet, so that the
 * program links while a method has no strong definition. The linker prefers a strong definition
 * and chooses for each method separately, so both kinds can work side by side. Methods with a
 * result then return an empty value: false, or a Ref to nothing. The bodies use no fields, hence
 * the silenced warning.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/Trap.h"

namespace Vantreel {

REFLECT(Trap, type) {}

[[gnu::weak]] auto Trap::IsLocked(const GameItemIdentifier&) -> bool {
    NotBuiltYet("Trap::IsLocked");
    return {};
}

// Passes the same name as the overload above, so the text does not tell which of the two was
// called.
[[gnu::weak]] auto Trap::IsLocked(const GameItemConfigIdentifier&) -> bool {
    NotBuiltYet("Trap::IsLocked");
    return {};
}

[[gnu::weak]] auto Trap::IsBoosted() const -> bool {
    NotBuiltYet("Trap::IsBoosted");
    return {};
}

[[gnu::weak]] auto Trap::IsTriggerable() const -> bool {
    NotBuiltYet("Trap::IsTriggerable");
    return {};
}

[[gnu::weak]] void Trap::SetRepairButtonActive(bool) {
    NotBuiltYet("Trap::SetRepairButtonActive");
}

[[gnu::weak]] void Trap::TriggerRepairButton() {
    NotBuiltYet("Trap::TriggerRepairButton");
}

[[gnu::weak]] void Trap::RefreshDisplayRechargeBar(float) {
    NotBuiltYet("Trap::RefreshDisplayRechargeBar");
}

[[gnu::weak]] void Trap::InitModel() {
    NotBuiltYet("Trap::InitModel");
}

[[gnu::weak]] void Trap::SetBuildHelperFeedback(EPlacementFailReason) {
    NotBuiltYet("Trap::SetBuildHelperFeedback");
}

[[gnu::weak]] void Trap::ActivateBaseAndUpdateLayer(bool) {
    NotBuiltYet("Trap::ActivateBaseAndUpdateLayer");
}

[[gnu::weak]] void Trap::UpdateBarricades() {
    NotBuiltYet("Trap::UpdateBarricades");
}

[[gnu::weak]] void Trap::UpdatedPreplacedTrap() {
    NotBuiltYet("Trap::UpdatedPreplacedTrap");
}

[[gnu::weak]] void Trap::UpdateMechanic() {
    NotBuiltYet("Trap::UpdateMechanic");
}

[[gnu::weak]] void Trap::DestroyMechanic() {
    NotBuiltYet("Trap::DestroyMechanic");
}

[[gnu::weak]] void Trap::WhenCreated() {
    NotBuiltYet("Trap::WhenCreated");
}

[[gnu::weak]] void Trap::WhenUpdated() {
    NotBuiltYet("Trap::WhenUpdated");
}

[[gnu::weak]] void Trap::WhenDestroyed() {
    NotBuiltYet("Trap::WhenDestroyed");
}

[[gnu::weak]] void Trap::OnSpawn() {
    NotBuiltYet("Trap::OnSpawn");
}

[[gnu::weak]] void Trap::OnDespawned(bool) {
    NotBuiltYet("Trap::OnDespawned");
}

[[gnu::weak]] void Trap::OnDeath(const DamagedArgs&) {
    NotBuiltYet("Trap::OnDeath");
}

[[gnu::weak]] void Trap::OnComa() {
    NotBuiltYet("Trap::OnComa");
}

[[gnu::weak]] void Trap::OnHeal(float) {
    NotBuiltYet("Trap::OnHeal");
}

[[gnu::weak]] void Trap::Initialize() {
    NotBuiltYet("Trap::Initialize");
}

[[gnu::weak]] auto Trap::NotifiesOnDisabled() const -> bool {
    NotBuiltYet("Trap::NotifiesOnDisabled");
    return {};
}

[[gnu::weak]] void Trap::PlayEffect(EffectHandle&, const WeakAssetReference&) {
    NotBuiltYet("Trap::PlayEffect");
}

[[gnu::weak]] void Trap::CreateRechargeBar() {
    NotBuiltYet("Trap::CreateRechargeBar");
}

[[gnu::weak]] void Trap::ShowRechargeBar(bool) {
    NotBuiltYet("Trap::ShowRechargeBar");
}

[[gnu::weak]] void Trap::UpdateRechargeBar() {
    NotBuiltYet("Trap::UpdateRechargeBar");
}

[[gnu::weak]] void Trap::UpdateButtons() {
    NotBuiltYet("Trap::UpdateButtons");
}

[[gnu::weak]] auto Trap::IsTickFrame() const -> bool {
    NotBuiltYet("Trap::IsTickFrame");
    return {};
}

[[gnu::weak]] void Trap::Tick() {
    NotBuiltYet("Trap::Tick");
}

// To Tick, false means that there is no target: it starts no skill and interrupts a busy one.
[[gnu::weak]] auto Trap::FindTargets() -> bool {
    NotBuiltYet("Trap::FindTargets");
    return {};
}

[[gnu::weak]] auto Trap::SearchTriggers(FindTargetsConfig::ActorList&, FindTargetsConfig::ELimitType) -> bool {
    NotBuiltYet("Trap::SearchTriggers");
    return {};
}

// False makes FindTargets search the triggers anew on each call, even with KeepTarget set.
[[gnu::weak]] auto Trap::KeepsItsTarget() -> bool {
    NotBuiltYet("Trap::KeepsItsTarget");
    return {};
}

// An empty Ref makes Execute return false before it reaches the skill.
[[gnu::weak]] auto Trap::CurrentTarget() -> Ref<Actor> {
    NotBuiltYet("Trap::CurrentTarget");
    return {};
}

// False tells Tick that no skill has started, so the idle effect is not stopped.
[[gnu::weak]] auto Trap::Execute() -> bool {
    NotBuiltYet("Trap::Execute");
    return {};
}

// Leaves _IsTurnedToSelectedTarget as it is, which Execute reads before it fires at a kept target.
[[gnu::weak]] void Trap::TurnToTarget() {
    NotBuiltYet("Trap::TurnToTarget");
}

[[gnu::weak]] void Trap::SetModelLayer(bool) {
    NotBuiltYet("Trap::SetModelLayer");
}

} // namespace Vantreel
