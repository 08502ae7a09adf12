#include "app/config/GlobalHashStrings.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "game/building/Trap.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillExecuteArgs.h"

namespace Vantreel {
namespace {

using ELimitType = FindTargetsConfig::ELimitType;

/// Seconds.
constexpr float IdleCrossFade = 0.5f;
/// The turning part turns while the target is further off its forward than this, on the scale of the dot product
/// with its right side, and counts as turned to it within the second.
constexpr float TurnDeadZone = 0.05f;
constexpr float TurnedTolerance = 0.2f;
/// A turret fires whatever the skill thinks of range and facing: its trigger has chosen, and it aims by itself.
constexpr ESkillRequirements IgnoredByTraps = ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo;

} // namespace

bool Trap::IsTickFrame() const {
    const Ref<TrapConfig> config = GetTrapConfig();
    // A cycle authored below 1 makes it look in every frame.
    const int cycle = std::max(FrameCycle, 1);
    return config && config->Trigger && (Time::FrameCount() + _UpdateFrameId) % cycle == 0;
}

void Trap::Tick() {
    if (!_Skill) {
        return;
    }
    const bool busy = !_Skill->IsIdle();
    const bool wanted = !IsStunned() && IsWorking() && FindTargets();
    if (wanted != busy) {
        if (!wanted) {
            _Skill->Interrupt(ESkillInterruptFlags::AIAndInput, false);
        } else if (Execute()) {
            _IdleVfx.StopLooping(true);
        }
    }
    if (_Skill->IsIdle() && IsWorking()) {
        PlayEffect(_IdleVfx, &TrapConfig::IdleVFX);
        if (CanBlendIntoAnimation(GlobalHashStrings::IdleHash, 0)) {
            AnimationArgs idle(GlobalHashStrings::IdleHash);
            idle.CrossfadeLength = IdleCrossFade;
            PlayAnimation(idle);
        }
    }
}

bool Trap::FindTargets() {
    const Ref<TrapConfig> config = GetTrapConfig();
    if (!config || !config->Trigger) {
        return false;
    }
    // The hero's target displaces even a kept one.
    if (config->PreferPlayersTarget && SearchTriggers(_TempResult, ELimitType::PlayersTarget)) {
        if (_TriggerResult.empty()) {
            _TriggerResult.push_back(_TempResult.front());
        } else {
            _TriggerResult.front() = _TempResult.front();
        }
        return true;
    }
    if (!config->KeepTarget || !KeepsItsTarget()) {
        SearchTriggers(_TriggerResult, ELimitType::None);
    }
    return !_TriggerResult.empty();
}

bool Trap::SearchTriggers(FindTargetsConfig::ActorList& result, FindTargetsConfig::ELimitType limitType) {
    const TrapConfig& config = *GetTrapConfig();
    const OperationContext context(this);
    if (config.Trigger->GetTargets(context, result, false, limitType) > 0) {
        return true;
    }
    return config.Trigger2 && config.Trigger2->GetTargets(context, result, false, limitType) > 0;
}

bool Trap::KeepsItsTarget() {
    if (_TriggerResult.empty() || ActorStatic::IsNullOrDead(_TriggerResult.front())) {
        return false;
    }
    const TrapConfig& config = *GetTrapConfig();
    const Ref<Actor> target = _TriggerResult.front();
    const OperationContext context(this);
    return config.Trigger->ContainsTarget(target, context, _TempResult) ||
           (config.Trigger2 && config.Trigger2->ContainsTarget(target, context, _TempResult));
}

Ref<Actor> Trap::CurrentTarget() {
    const Ref<TrapConfig> config = GetTrapConfig();
    // An area trap fires at its own place.
    if (!config || !config->KeepTarget) {
        return this;
    }
    if (_TriggerResult.empty() || ActorStatic::IsNullOrDead(_TriggerResult.front())) {
        return nullptr;
    }
    return _TriggerResult.front();
}

bool Trap::Execute() {
    if (!_Skill || !_Skill->IsIdle()) {
        return false;
    }
    const Ref<Actor> target = CurrentTarget();
    if (!target) {
        return false;
    }
    const Ref<TrapConfig> config = GetTrapConfig();
    if (config && config->KeepTarget && _Skill->TurnToTarget() && !_IsTurnedToSelectedTarget) {
        return false;
    }
    return _Skill->Execute(SkillExecuteArgs(target, IgnoredByTraps)) == ESkillRequirements::None;
}

void Trap::TurnToTarget() {
    _IsTurnedToSelectedTarget = false;
    if (!_Skill || !_Skill->TurnToTarget()) {
        return;
    }
    const Ref<Actor> target = CurrentTarget();
    Vector3 aim = target ? target->Position() : Vector3::Zero;
    if (_Skill->IsActive()) {
        aim = _Skill->AimPos();
    }
    if (_Skill->IsRecharging() || EngineTypesExtenstions::IsZero(aim)) {
        return;
    }
    Vector3 direction = aim - _TurningTrapPart->Position();
    direction.y = 0.0f;
    direction = direction.Normalized();
    if (EngineTypesExtenstions::IsZero(direction)) {
        return;
    }
    // Only the side is measured, so a target straight behind counts as turned to.
    const float sideways = Vector3::Dot(direction, _TurningTrapPart->Right().Normalized());
    if (std::abs(sideways) > TurnDeadZone) {
        const float degrees = sideways * TurningSpeedAngle * Time::DeltaTime();
        _TurningTrapPart->SetRotation(_TurningTrapPart->Rotation() * Quaternion::AngleAxis(degrees, Vector3::Up));
    }
    _IsTurnedToSelectedTarget = std::abs(sideways) < TurnedTolerance;
}

} // namespace Vantreel
