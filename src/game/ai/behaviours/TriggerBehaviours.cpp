/*
 * Turns the targets found in a trigger area into activity: one behaviour just reports that there
 * is a target, one uses a skill on it and one makes it a hero's auto-attack target. The selecting
 * is done in `IsRunnable`, so `OnUpdate` and `OnDeactivate` work on the outcome of the last test.
 * For a skill, `OnUpdate` hands a request to `GotoAndExecute`, and `OnRequestFinished` clears the
 * way for the next one.
 */
#include "game/ai/behaviours/TriggerBehaviours.h"

#include "game/ai/TokenCategoryConfig.h"
#include "game/ai/behaviours/BehaviourBuffs.h"
#include "game/building/Barricade.h"
#include "game/building/Trap.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/session/GameModeState.h"
#include "game/skills/Skill.h"
#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {

REFLECT(TriggerConfig, type) {
    type.FIELD(Trigger).FIELD(Tag);
}

REFLECT(TriggerAreaDoSkillConfig, type) {
    type.FIELD(Trigger).FIELD(SkillTag).FIELD(UseAutoTarget).FIELD(KeepTarget).FIELD(TagSelectedTarget);
    type.FIELD(MoveTo).FIELD(MoveToSaveZoneTarget).FIELD(WaitWhileRecharging);
    type.FIELD(NotRunnableAfterDamage).FIELD(IgnoreAfterDamageTime).FIELD(Buffs).FIELD(NotifyOnExecute);
}

REFLECT(TriggerAreaAutoAttackConfig, type) {
    type.FIELD(Trigger).FIELD(AllowTargetSwitch).FIELD(ActiveWhileAttacking).FIELD(CancelWhenInactive);
    type.FIELD(MaxDistanceToPlayer);
}

BEHAVIOUR(TriggerBehaviour);
BEHAVIOUR(TriggerAreaDoSkillBehaviour);
BEHAVIOUR(TriggerAreaAutoAttackBehaviour);

namespace {

// Does nothing for a target that is neither a barricade nor a trap. `OnDeactivate` relies on this,
// since it passes null if no arrow was shown.
void SetUnderAttackArrow(Ref<Actor> target, bool isShown) {
    const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance();
    if (!arrows || !(target.Is<Barricade>() || target.Is<Trap>())) {
        return;
    }
    const auto type =
        target.Is<Barricade>() ? NotificationType::UnderAttackBarricade : NotificationType::UnderAttackTrap;
    if (isShown) {
        arrows->ShowNotification(target->GetTransform(), type, nullptr, false);
    } else {
        arrows->DisableNotification(target->GetTransform(), type);
    }
}

} // namespace

void TriggerBehaviour::OnPreload() {
    const auto& config = ConfigAs<TriggerConfig>();
    _Target = TriggerTarget(Context(), config.Trigger, config.Tag);
}

// The order matters: a target that has left the area must go first, as `SelectFirst` keeps what is
// selected, and the token comes last, as a refusal drops the target again.
bool TriggerBehaviour::IsRunnable() {
    _Target.ForgetIfOutside();
    _Target.SelectFirst();
    _Target.HoldToken();
    return static_cast<bool>(_Target.Selected());
}

void TriggerBehaviour::OnDeactivate() {
    AgentBehaviour::OnDeactivate();
    _Target.ReleaseToken();
}

void TriggerAreaDoSkillBehaviour::OnInit() {
    _Skill = FindSkill(Config().SkillTag);
    _Target = TriggerTarget(Context(), Config().Trigger, Config().TagSelectedTarget);
}

bool TriggerAreaDoSkillBehaviour::IsRunnable() {
    _Target.ForgetIfOutside();
    if (IsDistractedByDamage()) {
        _Target.Forget();
        return false;
    }
    // No new target is chosen while the skill runs, even if the old one has just left the area;
    // the test still succeeds below.
    if (!_Skill->IsActive()) {
        SelectTarget();
    }
    _Target.HoldToken();

    if (_Skill->IsActive()) {
        return true;
    }
    if (!CanWorkOnTarget()) {
        return false;
    }
    // Looked up once there is a target to work on, and then kept. Without a game mode state it
    // stays null, and the skill goes to the selected target instead.
    if (Config().MoveToSaveZoneTarget && !_MoveToTarget) {
        const Ref<GameModeState> gameModeState = GameModeState::Instance();
        _MoveToTarget = gameModeState ? gameModeState->SaveZoneTarget() : nullptr;
    }
    return true;
}

bool TriggerAreaDoSkillBehaviour::IsDistractedByDamage() const {
    return Config().NotRunnableAfterDamage &&
           Time::GameTime() - Context().GetLastDamageFromAgentTime() < Config().IgnoreAfterDamageTime;
}

void TriggerAreaDoSkillBehaviour::SelectTarget() {
    if (Config().UseAutoTarget) {
        _Target.SelectIfInside(AutoAttackTarget());
        return;
    }
    // Dropping the selection makes `SelectFirst` search again; otherwise it returns at once while
    // a target is selected.
    if (!Config().KeepTarget) {
        _Target.Forget();
    }
    _Target.SelectFirst();
}

// A recharge counts against the target only without `WaitWhileRecharging`, and distance only
// without `MoveTo`. The range is measured to the selected target even if the skill is meant for
// the safe zone.
bool TriggerAreaDoSkillBehaviour::CanWorkOnTarget() const {
    const Ref<Actor> target = _Target.Selected();
    return target && (Config().WaitWhileRecharging || !_Skill->IsRecharging()) &&
           (Config().MoveTo || _Skill->IsInRange(target));
}

void TriggerAreaDoSkillBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    BehaviourBuffs::Add(Context(), Config().Buffs);
}

void TriggerAreaDoSkillBehaviour::OnUpdate() {
    const Ref<Actor> target = _Target.Selected();
    if (!target || target->IsDead() || _Skill->IsActive() || _GotoSkill) {
        return;
    }
    // Set before the call, because a request that finishes within it clears the flag through
    // `OnRequestFinished`; set afterwards, it would stay true and block later requests.
    _GotoSkill = true;
    GotoAndExecute({
        .ExecuteArgs = SkillExecuteArgs(_MoveToTarget ? _MoveToTarget : target),
        .Skill = _Skill,
        .MoveIntoRange = _MoveToTarget ? Config().MoveToSaveZoneTarget : Config().MoveTo,
        .Finished = {this, &TriggerAreaDoSkillBehaviour::OnRequestFinished},
    });
}

void TriggerAreaDoSkillBehaviour::OnRequestFinished(GotoAndExecuteSkillResult result) {
    _GotoSkill = false;
    if (result == GotoAndExecuteSkillResult::Success && Config().NotifyOnExecute && _Target.Selected()) {
        _NotificationTarget = _Target.Selected();
        SetUnderAttackArrow(_NotificationTarget, true);
    }
}

void TriggerAreaDoSkillBehaviour::OnDeactivate() {
    SetUnderAttackArrow(std::exchange(_NotificationTarget, nullptr), false);
    AgentBehaviour::OnDeactivate();
    _Target.ReleaseToken();
    BehaviourBuffs::Cancel(Context(), Config().Buffs);
}

void TriggerAreaDoSkillBehaviour::OnDestroy() {
    Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
}

bool TriggerAreaAutoAttackBehaviour::IsRunnable() {
    Hero& hero = *Context();
    const TriggerAreaAutoAttackConfig& config = Config();
    if (config.MaxDistanceToPlayer > 0.0f && hero.Distance(Player(), false) > config.MaxDistanceToPlayer) {
        hero.SetAutoAttackTarget(nullptr);
        return false;
    }
    // A search that finds nothing leaves the present target in place, even with
    // `AllowTargetSwitch`.
    if (!hero.HasAutoAttackTarget() || config.AllowTargetSwitch) {
        if (const Ref<Actor> target = config.Trigger->GetFirstTarget(OperationContext(hero), _Found)) {
            hero.SetAutoAttackTarget(target);
        }
    }
    // Without `ActiveWhileAttacking` the test fails each time, yet by then it has already set the
    // target.
    return config.ActiveWhileAttacking && hero.HasAutoAttackTarget();
}

void TriggerAreaAutoAttackBehaviour::OnDeactivate() {
    HeroBehaviour::OnDeactivate();
    if (Config().CancelWhenInactive) {
        Context()->SetAutoAttackTarget(nullptr);
    }
}

} // namespace Vantreel
