/*
 * Weak definitions for the methods of `Skill` and its nested types. Where a strong definition of
 * the same signature is linked, the linker takes that one, and otherwise a call ends here and
 * passes the method's qualified name to `NotBuiltYet`. Nothing here reads or changes the state of
 * a skill. Each signature has to follow the class declaration, constness included, or this file no
 * longer compiles.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/Skill.h"

namespace Vantreel {

// A member of the nested `ActorInterface`, not of `Skill`, so it needs the longer qualification
// and the longer name in its message.
[[gnu::weak]] void Skill::ActorInterface::OnDestroy(const Shared<Skill>&) {
    NotBuiltYet("Skill::ActorInterface::OnDestroy");
}

// Even with this body the constructor builds every base and member of `Skill`, so those without a
// default initializer must be default constructible, and the types held by value must be complete
// here.
[[gnu::weak]] Skill::Skill(Ref<Actor>, Ref<SkillConfig>, Ref<ConfigWithVerticalProgression>, int) {
    NotBuiltYet("Skill::Skill");
}

[[gnu::weak]] auto Skill::CanExecute(const SkillExecuteArgs&) -> ESkillRequirements {
    NotBuiltYet("Skill::CanExecute");
    // The empty value equals `ESkillRequirements::None`, which callers read as no obstacle to
    // starting.
    return {};
}

[[gnu::weak]] auto Skill::Execute(const SkillExecuteArgs&) -> ESkillRequirements {
    NotBuiltYet("Skill::Execute");
    // As in `CanExecute`, this is `None`, the value for a skill that can start.
    return {};
}

[[gnu::weak]] auto Skill::CanInterrupt(ESkillInterruptFlags, bool) const -> bool {
    NotBuiltYet("Skill::CanInterrupt");
    // False, so no interrupt reason counts as accepted.
    return {};
}

[[gnu::weak]] auto Skill::Interrupt(ESkillInterruptFlags, bool) -> bool {
    NotBuiltYet("Skill::Interrupt");
    return {};
}

// The counter comes in by reference and is left as the caller set it.
[[gnu::weak]] void Skill::Update(std::uint64_t&) {
    NotBuiltYet("Skill::Update");
}

[[gnu::weak]] void Skill::OnDestroy() {
    NotBuiltYet("Skill::OnDestroy");
}

// The three `IsInRange` overloads pass the same text to `NotBuiltYet`, so the message alone does
// not tell which of them was called.
[[gnu::weak]] auto Skill::IsInRange(Ref<Actor>) const -> bool {
    NotBuiltYet("Skill::IsInRange");
    return {};
}

[[gnu::weak]] auto Skill::IsInRange(Vector3) const -> bool {
    NotBuiltYet("Skill::IsInRange");
    return {};
}

[[gnu::weak]] auto Skill::IsInRange(const SkillAim&) const -> bool {
    NotBuiltYet("Skill::IsInRange");
    return {};
}

[[gnu::weak]] auto Skill::IsTurnedTo(Vector3) const -> bool {
    NotBuiltYet("Skill::IsTurnedTo");
    return {};
}

[[gnu::weak]] void Skill::DecreaseRechargeTime(float) {
    NotBuiltYet("Skill::DecreaseRechargeTime");
}

[[gnu::weak]] void Skill::RegisterDoneDamage(float, int) const {
    NotBuiltYet("Skill::RegisterDoneDamage");
}

[[gnu::weak]] void Skill::StopAllSounds(bool) {
    NotBuiltYet("Skill::StopAllSounds");
}

[[gnu::weak]] auto Skill::BoostLevel() const -> int {
    // An `int` from `{}` is 0, which in `GetProgression` means a draw at boost 0.
    NotBuiltYet("Skill::BoostLevel");
    return {};
}

[[gnu::weak]] auto Skill::RechargeTimeLeft() const -> float {
    // Zero seconds, the value of a recharge with nothing left to wait for.
    NotBuiltYet("Skill::RechargeTimeLeft");
    return {};
}

[[gnu::weak]] void Skill::Presentation::LetRunOut() {
    NotBuiltYet("Skill::Presentation::LetRunOut");
}

// The aim is passed by reference for changing; here it stays untouched and the result is false.
[[gnu::weak]] auto Skill::OverrideTarget(SkillAim&) -> bool {
    NotBuiltYet("Skill::OverrideTarget");
    return {};
}

[[gnu::weak]] auto Skill::LacksStamina() const -> bool {
    NotBuiltYet("Skill::LacksStamina");
    return {};
}

[[gnu::weak]] auto Skill::WaivedRequirements(const SkillExecuteArgs&) const -> ESkillRequirements {
    // The empty value is `None`, so no requirement is waived.
    NotBuiltYet("Skill::WaivedRequirements");
    return {};
}

[[gnu::weak]] void Skill::Activate(const SkillExecuteArgs&) {
    NotBuiltYet("Skill::Activate");
}

[[gnu::weak]] void Skill::ActivateSetupEventBasedTimings() {
    NotBuiltYet("Skill::ActivateSetupEventBasedTimings");
}

[[gnu::weak]] void Skill::ActivateSetupTicks() {
    NotBuiltYet("Skill::ActivateSetupTicks");
}

// `EEnd` needs no `Skill::` because parameters after the qualified method name are looked up in
// the class. A leading return type would not be, which the trailing form avoids.
[[gnu::weak]] void Skill::Deactivate(EEnd) {
    NotBuiltYet("Skill::Deactivate");
}

[[gnu::weak]] void Skill::UseCharge(bool) {
    NotBuiltYet("Skill::UseCharge");
}

[[gnu::weak]] void Skill::StartRechargeTimer() {
    NotBuiltYet("Skill::StartRechargeTimer");
}

[[gnu::weak]] void Skill::Recharge() {
    NotBuiltYet("Skill::Recharge");
}

[[gnu::weak]] void Skill::UpdateCast() {
    NotBuiltYet("Skill::UpdateCast");
}

[[gnu::weak]] void Skill::UpdateChannel() {
    NotBuiltYet("Skill::UpdateChannel");
}

[[gnu::weak]] void Skill::UpdateRecharge() {
    NotBuiltYet("Skill::UpdateRecharge");
}

[[gnu::weak]] auto Skill::TicksDue(float) const -> int {
    NotBuiltYet("Skill::TicksDue");
    // Zero ticks, so a caller that loops over the result would do nothing.
    return {};
}

[[gnu::weak]] void Skill::ChannelTick() {
    NotBuiltYet("Skill::ChannelTick");
}

// Like `Update`, it takes the counter by reference and does not advance it.
[[gnu::weak]] void Skill::UpdateChannelBuff(std::uint64_t&) {
    NotBuiltYet("Skill::UpdateChannelBuff");
}

[[gnu::weak]] void Skill::StartMovement() {
    NotBuiltYet("Skill::StartMovement");
}

[[gnu::weak]] void Skill::UpdateMovement() {
    NotBuiltYet("Skill::UpdateMovement");
}

[[gnu::weak]] auto Skill::Context() -> OperationContext {
    NotBuiltYet("Skill::Context");
    // Needs `OperationContext` to be default constructible and complete at this point.
    return {};
}

[[gnu::weak]] void Skill::SetUpPhases() {
    NotBuiltYet("Skill::SetUpPhases");
}

[[gnu::weak]] void Skill::SetUpAnimations() {
    NotBuiltYet("Skill::SetUpAnimations");
}

[[gnu::weak]] void Skill::EnterCast() {
    NotBuiltYet("Skill::EnterCast");
}

[[gnu::weak]] void Skill::EnterChannel() {
    NotBuiltYet("Skill::EnterChannel");
}

[[gnu::weak]] void Skill::LeaveChannel() {
    NotBuiltYet("Skill::LeaveChannel");
}

[[gnu::weak]] void Skill::EnterRecharge() {
    NotBuiltYet("Skill::EnterRecharge");
}

[[gnu::weak]] auto Skill::PickAnimation(const AnimationsProperty&) const -> HashString {
    NotBuiltYet("Skill::PickAnimation");
    // A default `HashString`, with no animation picked from the property.
    return {};
}

[[gnu::weak]] void Skill::PlayAnimation(HashString, bool, float, bool) const {
    NotBuiltYet("Skill::PlayAnimation");
}

// `Presentation` and `CueGetter` are found in the scope of `Skill`, as `EEnd` is above.
[[gnu::weak]] void Skill::Present(Presentation&, CueGetter, const WeakAssetReference&) const {
    NotBuiltYet("Skill::Present");
}

[[gnu::weak]] void Skill::PlayEffect(EffectHandle&, const WeakAssetReference&) const {
    NotBuiltYet("Skill::PlayEffect");
}

[[gnu::weak]] void Skill::StartListening() {
    NotBuiltYet("Skill::StartListening");
}

[[gnu::weak]] void Skill::StopListening() {
    NotBuiltYet("Skill::StopListening");
}

[[gnu::weak]] void Skill::OnTakeDamage(const DamagedArgs&) {
    NotBuiltYet("Skill::OnTakeDamage");
}

[[gnu::weak]] void Skill::OnAimTargetTakeDamage(const DamagedArgs&) {
    NotBuiltYet("Skill::OnAimTargetTakeDamage");
}

[[gnu::weak]] void Skill::OnHealed(float) {
    NotBuiltYet("Skill::OnHealed");
}

[[gnu::weak]] void Skill::OnAimTargetHealed(float) {
    NotBuiltYet("Skill::OnAimTargetHealed");
}

[[gnu::weak]] void Skill::RegisterUsedCharges() const {
    NotBuiltYet("Skill::RegisterUsedCharges");
}

} // namespace Vantreel
