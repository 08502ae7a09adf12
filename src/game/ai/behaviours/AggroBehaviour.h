#pragma once

#include "game/actors/zombie/Zombie.h"
#include "game/ai/AIConfig.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {

class WorldAggroBar;
class ZombieAggroConfig;

/// A zombie has taken aggro on the player for the first time.
struct PlayerTookAggroEvent {};

/// Composes an `AggroBehaviour`, whose tuning is the zombie's `ZombieAggroConfig`.
class AggroConfig final : public BehaviourConfig {
    REFLECTED(AggroConfig, BehaviourConfig);
};

/// Is active while the zombie is after the hero. It gives no orders: other behaviours require it.
class AggroBehaviour final : public Zombie::ZombieBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnDeactivate() override;

    const ZombieAggroConfig& Tuning() const;
    void OnSkillAimsAtZombie(Skill& skill, const SkillExecuteArgs& args);
    bool WantsAggro();
    bool CheckLineOfSight() const;
    bool IsPlayerReachable() const;
    bool CheckRandomChance();
    bool CheckPlayerInAggroRange() const;
    bool CheckLaneDistance();
    bool CheckPlayerLaneDistance();
    bool TakeAggroToken() const;

    static inline SeededRandom _Random{9};

    /// In game time; infinite while a successful draw holds.
    float _AttackPlayerRecheckTime = -Math::Infinity;
    /// Of its attacks, in metres.
    float _MaxSkillRange = 0.0f;
    LevelInstance::NearestLane _LastNearestLane;
    bool _EventWasFired = false;
    Ref<WorldAggroBar> _AggroBarUI;
};

} // namespace Vantreel
