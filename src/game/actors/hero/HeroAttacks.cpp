/*
 * Drives a hero's blows against its auto-attack target. While a live target is set and no skill is
 * active or scheduled, UpdateBasicAttack picks a combo step, a stomp or the fast step and sends
 * the hero to execute it. OnExecutedSkill then counts the finished blow and opens the time windows
 * that the next choice reads, so the combo count, those windows and NoAutoAttackUntilFrame link
 * one blow to the next. The rest cancels scheduled blows whose target is gone and keeps a marker
 * at the target.
 */
#include "game/actors/hero/Hero.h"

#include "app/config/GlobalConfig.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/hero/Weapon.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/level/LevelInstance.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

namespace {

constexpr int ComboVisualVariations = 2;
constexpr int PauseFramesAfterBlow = 1;
constexpr int PauseFramesAfterSpecialAttack = 3;
constexpr float MinSqrLookDistance = 0.001f;

/// It would start if the hero stood in range and faced the target.
bool CouldHit(const Shared<Skill>& skill, Actor& target) {
    const SkillExecuteArgs args(target, ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo);
    return skill && skill->CanExecute(args) == ESkillRequirements::None;
}

} // namespace

void Hero::SetAutoAttackTarget(Ref<Actor> target) {
    _AutoAttackTarget = target && target->IsAlive() ? target->WeakReference() : WeakObjectReference<Actor>();
}

void Hero::ResetAutoTarget() {
    SetAutoAttackTarget(nullptr);
    ResetComboAttack();
}

// Restarts the window as well, so that the next update does not find it ended and reset the combo
// again.
void Hero::ResetComboAttack() {
    _ComboCount = 0;
    _ComboValidPeriod.Start(GetHeroConfig()->ComboReactionSpeed);
}

bool Hero::IsComboAttack(const Shared<Skill>& skill) const {
    return skill && std::ranges::find(_BasicAttackCombo, skill) != _BasicAttackCombo.end();
}

bool Hero::IsBasicAttack(const Shared<Skill>& skill) const {
    return skill && (IsComboAttack(skill) || skill == _Faststep || skill == _Stomp || skill == _RangedStomp);
}

void Hero::ExecuteAttackSkill(GotoAndExecuteSkillArgs args) {
    args.ExecuteArgs.DefaultDamageType = _Weapon ? _Weapon->GetDamageType() : DamageType::Default;
    GotoAndExecuteSkill(args);
}

void Hero::ExecuteSpecialAttackSkill(const GotoAndExecuteSkillArgs& args) {
    ExecuteAttackSkill(args);
    NoAutoAttackUntilFrame = Time::FrameCount() + PauseFramesAfterSpecialAttack;
}

void Hero::LookAt(Vector3 point) {
    // Height is dropped so that the hero stays upright. A point within about 3 cm (the root of
    // 0.001 is 0.032) gives no usable direction, and the rotation stays as it is.
    if (const Vector3 direction = (point - Position()).WithY(0.0f); direction.SqrMagnitude() >= MinSqrLookDistance) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

void Hero::UpdateBasicAttack() {
    const Ref<Actor> target = AutoAttackTarget();
    if (!target) {
        return;
    }
    if (target->IsDead() || !target->IsTargetable()) {
        ResetAutoTarget();
        return;
    }
    if (Time::FrameCount() <= NoAutoAttackUntilFrame || ActiveSkill() || GetHasScheduledSkill()) {
        return;
    }

    if (_ComboValidPeriod.HasEnded()) {
        ResetComboAttack();
    }
    // The count runs on past the length of the combo and the remainder picks the step: with three
    // steps, a count of 4 gives 4 % 3 = 1, the second blow. The visual variation is drawn at step
    // 0 and kept for the later steps.
    const std::size_t step = _ComboCount % _BasicAttackCombo.size();
    if (step == 0) {
        _ComboVisualVariation = _Random.Next(1, ComboVisualVariations + 1);
    }

    GotoAndExecuteSkillArgs attack{
        .ExecuteArgs = SkillExecuteArgs(target),
        .Skill = ChooseBasicAttack(*target, _BasicAttackCombo[step]),
        .MoveIntoRange = true,
    };
    if (IsComboAttack(attack.Skill)) {
        attack.ExecuteArgs.VisualVariationOverride = _ComboVisualVariation;
    }
    ExecuteAttackSkill(std::move(attack));
}

// Tries the stomps first, the ranged one only beyond RangedStompMinRange. Otherwise the fast step
// replaces a combo step that does not reach the target. If the fast step is not possible either,
// the combo step is returned all the same, and the caller's MoveIntoRange brings the hero close
// enough.
Shared<Skill> Hero::ChooseBasicAttack(Actor& target, const Shared<Skill>& comboStep) const {
    if (!IsInRange(target, GetHeroConfig()->RangedStompMinRange, false) && CouldHit(_RangedStomp, target)) {
        return _RangedStomp;
    }
    if (CouldHit(_Stomp, target)) {
        return _Stomp;
    }
    const bool isInRange = comboStep && comboStep->IsInRange(target);
    return !isInRange && CanFastStepTo(target) ? _Faststep : comboStep;
}

bool Hero::CanFastStepTo(Actor& target) const {
    return _Faststep && _Faststep->IsIdle() && _Faststep->IsInRange(target) && _FastStepValidPeriod.IsOngoing() &&
           !LevelInstance::Instance()->IsPathBlocked(Position(), target.Position(), ELevelLayer::Default);
}

void Hero::OnExecutedSkill(Skill& skill, bool wasInterrupted, bool fromOnDestroy) {
    Agent::OnExecutedSkill(skill, wasInterrupted, fromOnDestroy);
    // An interrupted blow neither advances the combo nor renews its windows.
    if (wasInterrupted || fromOnDestroy || !IsBasicAttack(SharedFrom(&skill))) {
        return;
    }
    const HeroConfig& config = *GetHeroConfig();
    _ComboValidPeriod.Start(config.ComboReactionSpeed);
    _FastStepValidPeriod.Start(config.FastStepReactionSpeed);
    ++_ComboCount;
    // The limit is inclusive: after a blow that ends in frame 100, the next can be scheduled in
    // frame 102.
    NoAutoAttackUntilFrame = Time::FrameCount() + PauseFramesAfterBlow;
}

void Hero::CancelAttackWithoutTarget() {
    const Shared<Skill> scheduled = GetScheduledSkill();
    if (!HasAutoAttackTarget() && scheduled && (scheduled == _Faststep || IsComboAttack(scheduled))) {
        CancelScheduledSkill();
    }
}

void Hero::UpdateTargetSelectionEffect() {
    const Ref<Actor> target = AutoAttackTarget();
    const bool isUnable = IsStunned() || IsDying() || IsDead() || IsComa() || !IsSpawned();
    if (!target || isUnable || target->IsDead()) {
        _LastTargetSelectionEffect.Stop(true);
        _LastTargetSelected = nullptr;
        return;
    }

    const WeakAssetReference& marker = GlobalConfig::Instance()->TargetSelectionEffect;
    if (marker.IsNullOrEmpty() || target == _LastTargetSelected) {
        return;
    }
    _LastTargetSelectionEffect.Stop(true);
    if (SkillEffectUtil::Play(_LastTargetSelectionEffect, marker,
                              {.EffectPosition = target->Position(), .Self = target})) {
        // Remembered only once the effect plays, so a failed start is tried again at the next
        // call.
        _LastTargetSelected = target;
        const float diameter = 2.0f * target->Radius();
        _LastTargetSelectionEffect.SetLocalScale({diameter, 1.0f, diameter});
    }
}

} // namespace Vantreel
