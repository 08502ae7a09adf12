/*
 * Supplies weak fallback definitions of Hero's methods, so that calls to them link even where no
 * ordinary definition is in the build. Each body passes the method's name to NotBuiltYet and,
 * where a result is due, returns a value-initialised one. The linker prefers an ordinary
 * definition of the same signature to a weak one, as with SetUpWeapons and the other weapon
 * methods of HeroWeapons.cpp. The bodies read and write no member of the hero and do not call each
 * other, so their order has no meaning. That is also why clang's warning about unused private
 * fields is turned off.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/actors/hero/Hero.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"

namespace Vantreel {

// With an empty body no field of Hero is registered here.
REFLECT(Hero, type) {}

// The caller gets an empty Ref and has to test it before use. The compiler may not inline a weak
// body or assume its result, since the linker can still replace it.
[[gnu::weak]] auto Hero::GetHeroConfig() const -> Ref<HeroConfig> {
    NotBuiltYet("Hero::GetHeroConfig");
    return {};
}

// `return {}` gives false here, as in the other bool methods below. The parameters stay unnamed
// because nothing reads them.
[[gnu::weak]] auto Hero::Grab(Zombie&) -> bool {
    NotBuiltYet("Hero::Grab");
    return {};
}

[[gnu::weak]] void Hero::OnReviveDialogueYes() {
    NotBuiltYet("Hero::OnReviveDialogueYes");
}

[[gnu::weak]] void Hero::OnReviveDialogueNo() {
    NotBuiltYet("Hero::OnReviveDialogueNo");
}

// Gives way to the definition in HeroWeapons.cpp, which saves the weapons' poses. Both must keep
// the same parameter list, or they become two overloads and neither replaces the other.
[[gnu::weak]] void Hero::SetLockWeapon(bool) {
    NotBuiltYet("Hero::SetLockWeapon");
}

// The result is a default Vector3, while the definition in HeroWeapons.cpp returns a normalised
// direction.
[[gnu::weak]] auto Hero::WeaponDirection() const -> Vector3 {
    NotBuiltYet("Hero::WeaponDirection");
    return {};
}

[[gnu::weak]] void Hero::SetAutoAttackTarget(Ref<Actor>) {
    NotBuiltYet("Hero::SetAutoAttackTarget");
}

[[gnu::weak]] void Hero::ResetAutoTarget() {
    NotBuiltYet("Hero::ResetAutoTarget");
}

[[gnu::weak]] void Hero::ResetComboAttack() {
    NotBuiltYet("Hero::ResetComboAttack");
}

[[gnu::weak]] auto Hero::IsComboAttack(const Shared<Skill>&) const -> bool {
    NotBuiltYet("Hero::IsComboAttack");
    return {};
}

[[gnu::weak]] auto Hero::IsBasicAttack(const Shared<Skill>&) const -> bool {
    NotBuiltYet("Hero::IsBasicAttack");
    return {};
}

[[gnu::weak]] auto Hero::CanExecuteUppercut() const -> bool {
    NotBuiltYet("Hero::CanExecuteUppercut");
    return {};
}

// A by-value parameter needs its complete type in a definition, even when it is unnamed. The
// reference taken by ExecuteSpecialAttackSkill would do with a forward declaration.
[[gnu::weak]] void Hero::ExecuteAttackSkill(GotoAndExecuteSkillArgs) {
    NotBuiltYet("Hero::ExecuteAttackSkill");
}

[[gnu::weak]] void Hero::ExecuteSpecialAttackSkill(const GotoAndExecuteSkillArgs&) {
    NotBuiltYet("Hero::ExecuteSpecialAttackSkill");
}

[[gnu::weak]] void Hero::LookAt(Vector3) {
    NotBuiltYet("Hero::LookAt");
}

[[gnu::weak]] void Hero::IgnoreInputForFrames(int) {
    NotBuiltYet("Hero::IgnoreInputForFrames");
}

[[gnu::weak]] void Hero::DoMoveDrag() {
    NotBuiltYet("Hero::DoMoveDrag");
}

// Both overloads of PrepareCompanion report the same name, so the text alone does not tell which
// of them was called. The linker does keep them apart by their parameters, and each can be
// replaced on its own.
[[gnu::weak]] auto Hero::PrepareCompanion(const GameItemConfigIdentifier&) -> bool {
    NotBuiltYet("Hero::PrepareCompanion");
    return {};
}

[[gnu::weak]] auto Hero::PrepareCompanion(const WeakAssetReference&, Ref<BaseGameItemConfig>) -> bool {
    NotBuiltYet("Hero::PrepareCompanion");
    return {};
}

// Returns an empty Ref, as the overload below does, and reports the same name as that one. A
// caller has to be ready for no object at all.
[[gnu::weak]] auto Hero::SpawnCompanion(const GameItemConfigIdentifier&, Vector3, const std::string&)
    -> Ref<SceneObject> {
    NotBuiltYet("Hero::SpawnCompanion");
    return {};
}

[[gnu::weak]] auto Hero::SpawnCompanion(const WeakAssetReference&, Ref<BaseGameItemConfig>, Vector3)
    -> Ref<SceneObject> {
    NotBuiltYet("Hero::SpawnCompanion");
    return {};
}

[[gnu::weak]] void Hero::AddCompanionName(Ref<SceneObject>, const std::string&) {
    NotBuiltYet("Hero::AddCompanionName");
}

// `{}` is 0.0f for a float result.
[[gnu::weak]] auto Hero::TotalCompanionAge() -> float {
    NotBuiltYet("Hero::TotalCompanionAge");
    return {};
}

[[gnu::weak]] void Hero::WhenCreated() {
    NotBuiltYet("Hero::WhenCreated");
}

[[gnu::weak]] void Hero::WhenLateUpdated() {
    NotBuiltYet("Hero::WhenLateUpdated");
}

[[gnu::weak]] void Hero::WhenDestroyed() {
    NotBuiltYet("Hero::WhenDestroyed");
}

[[gnu::weak]] void Hero::OnSpawn() {
    NotBuiltYet("Hero::OnSpawn");
}

[[gnu::weak]] void Hero::OnDespawn(bool) {
    NotBuiltYet("Hero::OnDespawn");
}

[[gnu::weak]] void Hero::UpdateInternal() {
    NotBuiltYet("Hero::UpdateInternal");
}

[[gnu::weak]] void Hero::OnTakeDamage(const DamagedArgs&) {
    NotBuiltYet("Hero::OnTakeDamage");
}

// The result is 0.0f and not a neutral 1.0f, so a product with this factor becomes zero.
[[gnu::weak]] auto Hero::GetDMRFactor() const -> float {
    NotBuiltYet("Hero::GetDMRFactor");
    return {};
}

[[gnu::weak]] void Hero::Coma(const DamagedArgs&) {
    NotBuiltYet("Hero::Coma");
}

[[gnu::weak]] void Hero::OnComa() {
    NotBuiltYet("Hero::OnComa");
}

[[gnu::weak]] void Hero::OnRevive() {
    NotBuiltYet("Hero::OnRevive");
}

[[gnu::weak]] void Hero::FindSkills() {
    NotBuiltYet("Hero::FindSkills");
}

[[gnu::weak]] void Hero::OnPlayerSpawn() {
    NotBuiltYet("Hero::OnPlayerSpawn");
}

[[gnu::weak]] void Hero::ShowHealthOnSun() {
    NotBuiltYet("Hero::ShowHealthOnSun");
}

[[gnu::weak]] void Hero::UpdateGrab() {
    NotBuiltYet("Hero::UpdateGrab");
}

[[gnu::weak]] void Hero::UpdateReviveCutscene() {
    NotBuiltYet("Hero::UpdateReviveCutscene");
}

[[gnu::weak]] void Hero::FendOff(Ref<Actor>) {
    NotBuiltYet("Hero::FendOff");
}

// The definition in HeroWeapons.cpp goes through CreateWeapons, a helper that has no fallback
// here. It therefore needs that whole file linked.
[[gnu::weak]] void Hero::SetUpWeapons() {
    NotBuiltYet("Hero::SetUpWeapons");
}

// SetUpWeapons and the pose methods of HeroWeapons.cpp test the weapon before they use it, so they
// accept the empty Ref returned here.
[[gnu::weak]] auto Hero::CreateWeapon(SceneObject&, AttachmentPoint&, bool) -> Ref<Weapon> {
    NotBuiltYet("Hero::CreateWeapon");
    return {};
}

[[gnu::weak]] void Hero::HoldLockedWeapons() {
    NotBuiltYet("Hero::HoldLockedWeapons");
}

// Reads nothing from the event's text, so neither the weapon lock nor the swing changes through
// this body.
[[gnu::weak]] void Hero::OnAnimationEvent(const std::string&) {
    NotBuiltYet("Hero::OnAnimationEvent");
}

[[gnu::weak]] void Hero::OnExecutedSkill(Skill&, bool, bool) {
    NotBuiltYet("Hero::OnExecutedSkill");
}

[[gnu::weak]] void Hero::UpdateBasicAttack() {
    NotBuiltYet("Hero::UpdateBasicAttack");
}

// Returns an empty Shared and not the skill passed in, so the caller must test the result.
[[gnu::weak]] auto Hero::ChooseBasicAttack(Actor&, const Shared<Skill>&) const -> Shared<Skill> {
    NotBuiltYet("Hero::ChooseBasicAttack");
    return {};
}

[[gnu::weak]] auto Hero::CanFastStepTo(Actor&) const -> bool {
    NotBuiltYet("Hero::CanFastStepTo");
    return {};
}

[[gnu::weak]] void Hero::CancelAttackWithoutTarget() {
    NotBuiltYet("Hero::CancelAttackWithoutTarget");
}

[[gnu::weak]] void Hero::UpdateTargetSelectionEffect() {
    NotBuiltYet("Hero::UpdateTargetSelectionEffect");
}

[[gnu::weak]] void Hero::UpdateInputBuffer() {
    NotBuiltYet("Hero::UpdateInputBuffer");
}

[[gnu::weak]] void Hero::UpdateTargetInput() {
    NotBuiltYet("Hero::UpdateTargetInput");
}

[[gnu::weak]] void Hero::UpdateSpecialAttackInput() {
    NotBuiltYet("Hero::UpdateSpecialAttackInput");
}

[[gnu::weak]] void Hero::UpdateMovementInput() {
    NotBuiltYet("Hero::UpdateMovementInput");
}

[[gnu::weak]] void Hero::OnZombieTapped(Zombie&) {
    NotBuiltYet("Hero::OnZombieTapped");
}

[[gnu::weak]] void Hero::OnDragStartedOnZombie(Zombie&) {
    NotBuiltYet("Hero::OnDragStartedOnZombie");
}

[[gnu::weak]] void Hero::TryUppercut() {
    NotBuiltYet("Hero::TryUppercut");
}

[[gnu::weak]] void Hero::TryCharge() {
    NotBuiltYet("Hero::TryCharge");
}

[[gnu::weak]] void Hero::TryDodge() {
    NotBuiltYet("Hero::TryDodge");
}

[[gnu::weak]] void Hero::CountFailedSwipe() {
    NotBuiltYet("Hero::CountFailedSwipe");
}

[[gnu::weak]] void Hero::TurnAtOnceTo(Vector3) {
    NotBuiltYet("Hero::TurnAtOnceTo");
}

[[gnu::weak]] void Hero::MoveByTap() {
    NotBuiltYet("Hero::MoveByTap");
}

[[gnu::weak]] void Hero::MoveByDrag() {
    NotBuiltYet("Hero::MoveByDrag");
}

[[gnu::weak]] void Hero::MoveByNewControls() {
    NotBuiltYet("Hero::MoveByNewControls");
}

[[gnu::weak]] void Hero::WalkToFloorPoint() {
    NotBuiltYet("Hero::WalkToFloorPoint");
}

[[gnu::weak]] void Hero::SteerToFloorPoint() {
    NotBuiltYet("Hero::SteerToFloorPoint");
}

[[gnu::weak]] auto Hero::IsInInterruptableCombo() const -> bool {
    NotBuiltYet("Hero::IsInInterruptableCombo");
    return {};
}

// The argument does not reach the result: a default Vector3 comes back whatever direction is
// passed.
[[gnu::weak]] auto Hero::GetMovementDirection(Vector3) const -> Vector3 {
    NotBuiltYet("Hero::GetMovementDirection");
    return {};
}

[[gnu::weak]] void Hero::OnCompanionSpawn() {
    NotBuiltYet("Hero::OnCompanionSpawn");
}

[[gnu::weak]] auto Hero::FaceAcrossScreen() -> bool {
    NotBuiltYet("Hero::FaceAcrossScreen");
    return {};
}

[[gnu::weak]] void Hero::TakeCompanionLevel() {
    NotBuiltYet("Hero::TakeCompanionLevel");
}

[[gnu::weak]] void Hero::UpdateCompanionLifetime() {
    NotBuiltYet("Hero::UpdateCompanionLifetime");
}

} // namespace Vantreel
