#pragma once

#include "game/actors/zombie/Zombie.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Composes a `ChasePlayerBehaviour`.
class ChasePlayerConfig final : public BehaviourConfig {
    REFLECTED(ChasePlayerConfig, BehaviourConfig);
};

/// Runs after the hero, until the way has become too long.
class ChasePlayerBehaviour final : public Zombie::ZombieBehaviour {
private:
    bool IsRunnable() override;
};

/// Composes an `AttackPlayerBehaviour`.
class AttackPlayerConfig final : public BehaviourConfig {
    REFLECTED(AttackPlayerConfig, BehaviourConfig);

public:
    SkillTag Skill = SkillTag::BasicAttack1;
};

/// Uses one skill on the hero whenever that is possible.
class AttackPlayerBehaviour final : public Zombie::ZombieBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Shared<Skill> _Skill;
};

/// Composes a `CombatIdleBehaviour`.
class CombatIdleConfig final : public BehaviourConfig {
    REFLECTED(CombatIdleConfig, BehaviourConfig);

public:
    std::vector<SkillTag> Skills;
    /// Stored assets have it; it has no effect in play.
    float CombatRange = 0.0f;
};

/// Stands and faces the hero between attacks, while the hero is in range of any of some skills.
class CombatIdleBehaviour final : public Zombie::ZombieBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<Shared<Skill>> _Skills;
};

/// Composes a `GotoLevelGoalBehaviour`.
class GotoLevelGoalConfig final : public BehaviourConfig {
    REFLECTED(GotoLevelGoalConfig, BehaviourConfig);
};

/// Follows the lane to its end.
class GotoLevelGoalBehaviour final : public Zombie::ZombieBehaviour {
private:
    bool IsRunnable() override { return !IsDead() && Context()->HasLevelGoal(); }
    void OnUpdate() override;
    void OnDeactivate() override;
};

} // namespace Vantreel
