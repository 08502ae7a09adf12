#pragma once

#include "game/actors/hero/Hero.h"
#include "game/ai/AIConfig.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/ai/behaviours/TriggerTarget.h"

namespace Vantreel {

/// Composes a `TriggerBehaviour`.
class TriggerConfig final : public BehaviourConfig {
    REFLECTED(TriggerConfig, BehaviourConfig);

public:
    Ref<FindTargetsConfig> Trigger;
    /// Optional: only a target with a free token of this category counts.
    Ref<TokenCategoryConfig> Tag;
};

/// Is active while it has a target in its area. It gives no orders.
class TriggerBehaviour final : public Agent::AgentBehaviour {
private:
    void OnPreload() override;
    bool IsRunnable() override;
    void OnDeactivate() override;

    TriggerTarget _Target;
};

/// Composes a `TriggerAreaDoSkillBehaviour`.
class TriggerAreaDoSkillConfig final : public BehaviourConfig {
    REFLECTED(TriggerAreaDoSkillConfig, BehaviourConfig);

public:
    Ref<FindTargetsConfig> Trigger;
    Vantreel::SkillTag SkillTag = Vantreel::SkillTag::BasicAttack1;
    /// Considers only the hero's auto-attack target.
    bool UseAutoTarget = false;
    /// Stays with a target while that is in the area.
    bool KeepTarget = true;
    /// Optional: only a target with a free token of this category counts.
    Ref<TokenCategoryConfig> TagSelectedTarget;
    /// Walks into the skill's range.
    bool MoveTo = false;
    /// Goes and uses the skill on the game mode's safe zone, while there is a target.
    bool MoveToSaveZoneTarget = false;
    /// Stays active while the skill recharges.
    bool WaitWhileRecharging = true;
    /// Pauses for `IgnoreAfterDamageTime` seconds after an agent's hit.
    bool NotRunnableAfterDamage = false;
    float IgnoreAfterDamageTime = 3.0f;
    /// On the agent while the behaviour is active.
    std::vector<Ref<BuffConfig>> Buffs;
    /// Shows the player an arrow to an attacked barricade or trap.
    bool NotifyOnExecute = false;
};

/// Uses a skill, again and again, on a target in its area.
class TriggerAreaDoSkillBehaviour final : public Agent::AgentBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    const TriggerAreaDoSkillConfig& Config() const { return ConfigAs<TriggerAreaDoSkillConfig>(); }
    bool IsDistractedByDamage() const;
    void SelectTarget();
    bool CanWorkOnTarget() const;
    void OnRequestFinished(GotoAndExecuteSkillResult result);

    Shared<Skill> _Skill;
    TriggerTarget _Target;
    Ref<Actor> _MoveToTarget;
    Ref<Actor> _NotificationTarget;
    /// A request is pending.
    bool _GotoSkill = false;
};

/// Composes a `TriggerAreaAutoAttackBehaviour`.
class TriggerAreaAutoAttackConfig final : public BehaviourConfig {
    REFLECTED(TriggerAreaAutoAttackConfig, BehaviourConfig);

public:
    Ref<FindTargetsConfig> Trigger;
    /// Replaces a target that the hero already has.
    bool AllowTargetSwitch = false;
    bool ActiveWhileAttacking = true;
    /// Drops the target on deactivation.
    bool CancelWhenInactive = false;
    /// Metres; 0 or less is any distance.
    float MaxDistanceToPlayer = -1.0f;
};

/// Picks a hero's auto-attack target from its area.
class TriggerAreaAutoAttackBehaviour final : public Hero::HeroBehaviour {
private:
    bool IsRunnable() override;
    void OnDeactivate() override;

    const TriggerAreaAutoAttackConfig& Config() const { return ConfigAs<TriggerAreaAutoAttackConfig>(); }

    /// Kept, so that a search allocates nothing.
    std::vector<Ref<Actor>> _Found;
};

} // namespace Vantreel
