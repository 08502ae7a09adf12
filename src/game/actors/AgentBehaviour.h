/*
 * Gives AI behaviours a protected set of calls on the agent they drive, to read its state, move
 * it, run its skills and play its animations. Most of them forward to Context(), which resolves
 * the agent anew at each call, so the behaviour keeps no agent pointer of its own here. The player
 * queries are static and go to the hero instead; PlayerDistance combines both and caches its
 * result.
 */
#pragma once

#include "game/actors/Agent.h"
#include "game/ai/BehaviourBase.h"
#include "game/level/LevelTypes.h"

namespace Vantreel {

// A declaration is enough here, as Hero appears only inside Ref; the bodies that use its members
// are in the .cpp file.
class Hero;

/// The base of the behaviours that drive an agent, and their way to it.
class Agent::AgentBehaviour : public BehaviourBase {
public:
    /// Throws `InvalidCastError` in the AI of anything but an agent.
    Agent& Context() const;

protected:
    // Typed as the base config, so a behaviour that needs the fields of AgentConfig has to cast
    // it.
    Ref<ActorConfig> GetActorConfig() const { return Context().Config(); }
    int FrameCycle() const { return Context().FrameCycle; }

    bool IsIdle() const { return Context().IsIdle(); }
    bool IsMoving() const { return Context().IsMoving(); }
    bool IsIncapacitated() const { return Context().IsIncapacitated(); }
    bool IsExecutingSkill() const { return Context().IsExecutingSkill(); }
    bool IsDead() const { return Context().IsDead(); }

    bool IsVisible() const { return Context().IsVisible(); }
    void SetIsVisible(bool visible) const { Context().SetIsVisible(visible); }
    bool IsTargetable() const { return Context().IsTargetable(); }
    void SetIsTargetable(bool targetable) const { Context().SetIsTargetable(targetable); }
    bool IsHealthbarEnabled() const { return Context().IsHealthbarEnabled(); }
    void SetIsHealthbarEnabled(bool enabled) const { Context().SetIsHealthbarEnabled(enabled); }

    Transform& GetTransform() const { return Context().GetTransform(); }
    Vector3 Position() const { return Context().Position(); }
    void SetPosition(Vector3 position) const { Context().SetPosition(position); }
    Quaternion Rotation() const { return Context().Rotation(); }
    void SetRotation(Quaternion rotation) const { Context().SetRotation(rotation); }
    float Distance(Vector3 pos) const { return Vector3::Distance(Position(), pos); }
    // An offset of (3, 0, 4) gives 25. IsInRange compares this with the squared range and so saves
    // the root; at a range of 5 the point is just outside, as 25 is not less than 25.
    float DistanceSq(Vector3 pos) const { return (pos - Position()).SqrMagnitude(); }
    /// Strictly nearer.
    bool IsInRange(Vector3 pos, float range) const { return DistanceSq(pos) < range * range; }

    /// Without a player, its position is the origin and it counts as dead.
    static Ref<Hero> Player();
    static Vector3 PlayerPosition();
    static bool IsPlayerDead();
    static bool IsPlayerAlive() { return !IsPlayerDead(); }
    /// Measured once a frame.
    float PlayerDistance() const;
    // The check for a living player comes first because PlayerPosition falls back to the origin:
    // an agent at (3, 0, 0) would otherwise take a missing player to be 3 away. Unlike in
    // IsInRange, the limit itself counts as in range.
    bool IsPlayerInRange(float range) const { return IsPlayerAlive() && PlayerDistance() <= range; }

    /// Only for a hero's behaviours.
    Ref<Actor> AutoAttackTarget() const;
    void SetAutoAttackTarget(Ref<Actor> target) const;

    bool IsRunning() const { return Context().IsRunning; }
    // Writes a field of the agent itself, so the value stays after this behaviour is done and is
    // what the agent's other behaviours read.
    void SetIsRunning(bool running) const { Context().IsRunning = running; }
    float SpeedOverride() const { return Context().SpeedOverride; }
    void SetSpeedOverride(float speed) const { Context().SpeedOverride = speed; }
    bool CanMove() const { return Context().CanMove(); }
    MovementResult LastMovementResult() const { return Context().LastMovementResult(); }
    MovementResult MoveToGoal(Vector3 destination, EMovementFlags flags = EMovementFlags::None) const {
        return Context().MoveToGoal(destination, flags);
    }
    MovementResult MoveInDirection(Vector3 direction, EMovementFlags flags = EMovementFlags::None) const {
        return Context().MoveInDirection(direction, flags);
    }
    MovementResult ChaseTarget(Ref<Actor> targetActor, float maxPathLen, Vector3 offset) const {
        return Context().ChaseTarget(targetActor, maxPathLen, offset);
    }
    void StopMovement(std::optional<Vector3> lookAtPos, bool stopImediate) const {
        Context().StopMovement(lookAtPos, stopImediate);
    }

    /// Where the straight line meets a blocker of that layer. Without a level nothing blocks.
    static std::optional<Vector3> FindPathBlocker(Vector3 start, Vector3 end, ELevelLayer layer);
    // Makes the same query as FindPathBlocker and drops the point, so call that one when the point
    // is needed too.
    static bool IsPathBlocked(Vector3 start, Vector3 end, ELevelLayer layer) {
        return FindPathBlocker(start, end, layer).has_value();
    }

    Shared<Skill> ActiveSkill() const { return Context().ActiveSkill(); }
    Shared<Skill> FindSkill(SkillTag skillTag) const { return Context().FindSkill(skillTag); }
    bool CanInterruptActiveSkill(ESkillInterruptFlags reason, bool defaultReturn) const {
        return Context().CanInterruptActiveSkill(reason, defaultReturn);
    }
    bool InterruptActiveSkill(ESkillInterruptFlags reason, bool instantRecharge) const {
        return Context().InterruptActiveSkill(reason, instantRecharge);
    }
    void GotoAndExecute(const GotoAndExecuteSkillArgs& args) const { Context().GotoAndExecuteSkill(args); }

    Ref<AnimatorWrapper> GetAnimator() const { return Context().GetAnimatorWrapper(); }
    HashString CurrentAnimation() const { return Context().CurrentAnimation(); }
    bool IsPlaying(HashString animName) const { return Context().IsPlaying(animName); }
    bool IsPlaying(const AnimationsProperty& animProperty) const { return Context().IsPlaying(animProperty); }
    bool PlayAnimation(const AnimationArgs& args) const { return Context().PlayAnimation(args); }
    bool PlayAnimation(const AnimationsProperty& animProperty) const;

    template <class... Args>
    void DebugLog(std::string_view format, const Args&... args) const {
        Context().DebugLog(format, args...);
    }

private:
    // No frame has the number -1, so the first call measures. Both fields are mutable because the
    // const PlayerDistance fills them. They belong to the behaviour object, so two behaviours of
    // one agent measure separately.
    mutable int _PlayerDistanceFrame = -1;
    mutable float _PlayerDistance = 0.0f;
};

} // namespace Vantreel
