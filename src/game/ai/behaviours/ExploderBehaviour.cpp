/*
 * Arms a zombie once it is weak enough, makes it run at the hero while a countdown runs, and fires
 * its exploder skill once. IsRunnable both tests the trigger and starts the countdown, which is
 * never set back, and OnUpdate chases until the time has passed. A death joins the same path
 * through the two actor callbacks, so an armed zombie also explodes when it is killed early. A
 * finite _ExplodeTime marks it as armed, and _HasStartedExploderSkill keeps the two paths from
 * firing twice.
 */
#include "game/ai/behaviours/ExploderBehaviour.h"

#include "app/config/GlobalHashStrings.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/ai/behaviours/BehaviourBuffs.h"
#include "game/operations/BuffConfig.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(ExploderConfig, type) {
    type.FIELD(ExplodeCountdown).FIELD(ExplodeHealthTrigger).FIELD(IgnorePlayerRange).FIELD(PumpEffect).FIELD(Buffs);
}

BEHAVIOUR(ExploderBehaviour);

void ExploderBehaviour::OnPreload() {
    if (!Config().PumpEffect.IsNullOrEmpty()) {
        ContentManager::LoadAsync<SceneObject>(Config().PumpEffect);
    }
}

void ExploderBehaviour::OnInit() {
    _ExploderSkill = FindSkill(SkillTag::ExploderAttack);
    Dbg::Verify(_ExploderSkill, "The zombie has no {0} skill.", SkillTag::ExploderAttack);
    Context()->DyingCBs += {this, &ExploderBehaviour::OnDying};
    Context()->DiedCBs += {this, &ExploderBehaviour::OnDied};
}

bool ExploderBehaviour::IsRunnable() {
    if (!_ExploderSkill || IsDead()) {
        return false;
    }
    if (!ExplodeTimerActive() && IsTriggered()) {
        StartCountdown();
    }
    return ExplodeTimerActive();
}

void ExploderBehaviour::OnActivate() {
    ZombieBehaviour::OnActivate();
    BehaviourBuffs::Add(*Context(), Config().Buffs);
}

void ExploderBehaviour::OnDeactivate() {
    ZombieBehaviour::OnDeactivate();
    BehaviourBuffs::Cancel(*Context(), Config().Buffs);
}

void ExploderBehaviour::OnUpdate() {
    if (Time::GameTime() > _ExplodeTime) {
        Explode();
    } else if (const Ref<Hero> player = Player()) {
        SetIsRunning(true);
        ChaseTarget(player, Math::MaxFloat, Vector3::Zero);
    }
}

void ExploderBehaviour::OnDestroy() {
    Context()->DyingCBs -= {this, &ExploderBehaviour::OnDying};
    Context()->DiedCBs -= {this, &ExploderBehaviour::OnDied};
    // The member is cleared before the call, so nothing that runs during it finds the skill here.
    Skill::ActorInterface::OnDestroy(std::exchange(_ExploderSkill, nullptr));
}

// Infinity stands for a countdown that has not begun. With a trigger of 0 or less, being dead is
// enough, since no countdown need have started.
bool ExploderBehaviour::ExplodeTimerActive() const {
    return std::isfinite(_ExplodeTime) || (IsDead() && Config().ExplodeHealthTrigger <= 0.0f);
}

bool ExploderBehaviour::IsTriggered() const {
    const Ref<Actor> player = Player();
    const bool isPlayerNear = Config().IgnorePlayerRange || (player && _ExploderSkill->IsInRange(player));
    // The clamp keeps the share between 0 and 1: with 200 maximum health, 0.5 arms the zombie at
    // 100 or less, while 1.5 counts as 1 and arms it at full health.
    return isPlayerNear && Context()->Health() <= Context()->MaxHealth() * Math::Clamp01(Config().ExplodeHealthTrigger);
}

void ExploderBehaviour::StartCountdown() {
    const ExploderConfig& config = Config();
    _ExplodeTime = Time::GameTime() + config.ExplodeCountdown;
    PlayAnimation(AnimationArgs(GlobalHashStrings::Pump_LayerHash));
    if (!config.PumpEffect.IsNullOrEmpty() && config.ExplodeCountdown > 0.0f) {
        SkillEffectUtil::Play(_PumpEffectRef, config.PumpEffect,
                              {.EffectPosition = Position(), .Originator = *Context()});
    }
}

void ExploderBehaviour::Explode() {
    // The idle test comes first, so a busy skill leaves the flag unset and OnUpdate tries again in
    // its next call.
    if (_ExploderSkill->IsIdle() && !std::exchange(_HasStartedExploderSkill, true)) {
        _ExploderSkill->Execute(SkillExecuteArgs(*Context(), ESkillRequirements::All, ESkillInterruptFlags::All));
    }
}

void ExploderBehaviour::OnDying(const DamagedArgs&) {
    _PumpEffectRef.Stop(true);
    if (ExplodeTimerActive()) {
        Context()->SetIsDeathTagEnabled(false);
    }
}

void ExploderBehaviour::OnDied(const DamagedArgs&) {
    if (!ExplodeTimerActive()) {
        return;
    }
    const Zombie& zombie = *Context();
    Explode();
    for (const Ref<Renderer>& renderer : zombie.GetComponentsInChildren<Renderer>()) {
        renderer->SetEnabled(false);
    }
}

} // namespace Vantreel
