#pragma once

#include "framework/core/SeededRandom.h"
#include "game/actors/AgentBehaviour.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Vantreel {

class ZombieConfig;
class ZombieLane;

/// A zombie has died.
struct ZombieKillsEvent {
    /// Empty without a killer.
    Ref<ActorConfig> KillerActorConfig;
    Vantreel::DamageType DamageType = Vantreel::DamageType::Default;
    /// Empty when no skill dealt the blow.
    Ref<Vantreel::SkillConfig> SkillConfig;

    /// Something is known about the cause.
    bool IsValid() const { return KillerActorConfig || DamageType != Vantreel::DamageType::Count || SkillConfig; }
};

/// An enemy: it walks its lane to the camp unless its behaviours find something better to do.
class Zombie final : public Agent {
    REFLECTED(Zombie, Agent);

public:
    class ZombieBehaviour;

    int Wave = -1;
    /// While it runs, the zombie keeps its aggro wherever the hero is.
    TimePeriod ForcedAggroPeriod;
    /// While it runs, the zombie takes aggro only close to its lane.
    TimePeriod AggroCooldown;
    bool AlwaysRun = false;
    bool IsHiddenOnMinimap = false;

    bool IsZombie() const override { return true; }
    Ref<ZombieConfig> GetZombieConfig() const;
    /// Loaded on demand; optional.
    Ref<Sprite> Icon() const;

    Ref<ZombieLane> Lane() const { return _Lane; }
    /// The lane's end becomes the level goal.
    void SetLane(Ref<ZombieLane> lane);
    /// Its own position when it has none.
    Vector3 LevelGoalPos() const { return _LevelGoalPos ? *_LevelGoalPos : Position(); }
    void SetLevelGoalPos(Vector3 position) { _LevelGoalPos = position; }
    bool HasLevelGoal() const { return _LevelGoalPos.has_value(); }
    void ResetLevelGoalPos() { _LevelGoalPos.reset(); }

    /// Call it in every frame in which the zombie is thwarted. When that has lasted long enough, it stops to rage.
    void RileUp() { _RileUp = true; }
    bool IsRiledUp() const;

private:
    void WhenCreated() override;
    void OnSpawn() override;
    void OnTakeDamage(const DamagedArgs& args) override;
    void Die(const DamagedArgs& args, Ref<Actor> originator) override;
    float GetDMRFactor() const override;
    void UpdateInternal() override;
    bool CanExecuteSkill(Skill& skill) override { return Agent::CanExecuteSkill(skill) && !IsRiledUp(); }
    bool CanMoveInternal() const override { return !IsRiledUp(); }

    void RaiseShield();
    bool ShieldBlocks(Ref<Actor> attacker, DamageType damageType) const;
    void ApplyShield(DamageConfig& damage, const OperationContext& context, DamageType damageType,
                     TakeDamagePreprocessResult& result);

    static inline SeededRandom _Random{13};

    Ref<ZombieLane> _Lane;
    std::optional<Vector3> _LevelGoalPos;
    /// The seconds of being thwarted that make it rage, and how many it has had.
    float _RileUpDuration = 0.0f;
    float _RileUpTime = 0.0f;
    bool _RileUp = false;
};

/// The base of the behaviours that drive a zombie.
class Zombie::ZombieBehaviour : public Agent::AgentBehaviour {
public:
    /// None in the AI of anything but a zombie.
    Ref<Zombie> Context() const { return Ref<Object>(BehaviourBase::Context()).As<Zombie>(); }

protected:
    /// None without a zombie.
    Ref<ZombieConfig> GetZombieConfig() const {
        const Ref<Zombie> zombie = Context();
        return zombie ? zombie->GetZombieConfig() : nullptr;
    }
};

} // namespace Vantreel
