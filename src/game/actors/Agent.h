#pragma once

#include "engine/math/Random.h"
#include "framework/audio/SoundHandle.h"
#include "framework/effects/EffectHandle.h"
#include "framework/statemachines/EnumStateHandler.h"
#include "framework/types/TimePeriod.h"
#include "game/actors/Actor.h"
#include "game/ai/AIManager.h"
#include "game/navigation/IAgentMovement.h"

namespace Vantreel {

class AgentAudioConfig;
class AgentConfig;
class DeathSkillConfig;
class Dismember;
class GotoAndExecuteSkillBehaviour;
class LevelInstance;
class OperationList;
class PinConfig;
class Push;
class PushConfig;
class Ragdoll;
struct GotoAndExecuteSkillArgs;

/// What an agent is doing. Only a new spawn takes it out of `Die`.
ENUM(AgentStates, Invalid, Idle, Move, Pushed, ExecuteSkill, ExecuteBehavior, HitHeavy, Die);

/// An actor that walks, thinks and is animated: heroes, zombies, survivors and scripted characters.
class Agent : public Actor {
    REFLECTED(Agent, Actor);

public:
    /// In "AgentBehaviour.h".
    class AgentBehaviour;

    static constexpr int LastUsedCellsSize = 16;

    Ref<IAgentMovement> Movement;
    bool IsRunning = false;
    /// Metres per second; when above zero, it replaces the walk and run speeds.
    float SpeedOverride = 0.0f;
    bool DontLoadAIConfig = false;
    /// Before this frame, somebody else's animation is left alone.
    int AnimationOverridenUntilFrame = 0;
    /// The AI's tests and other periodic work run once in this many frames.
    int FrameCycle = 8;
    Delegate<void()> PushedCB;

    /// Throws `InvalidCastError` when the config is of another kind.
    Ref<AgentConfig> GetAgentConfig() const;
    Ref<Ragdoll> GetRagdoll() const { return _Ragdoll; }

    // State

    /// Made anew at every spawn.
    EnumStateHandler<AgentStates>& State() { return _StateHandler; }
    /// These three are already true while the state before is being left.
    bool IsIdle() const { return IsInOrEntering(AgentStates::Idle); }
    bool IsMoving() const { return IsInOrEntering(AgentStates::Move); }
    bool IsExecutingSkill() const { return IsInOrEntering(AgentStates::ExecuteSkill); }
    bool IsPushed() const { return _StateHandler.IsStateActive(AgentStates::Pushed); }
    bool IsDying() const { return _StateHandler.IsStateActive(AgentStates::Die); }
    bool IsExecutingBehaviour() const { return _StateHandler.IsStateActive(AgentStates::ExecuteBehavior); }
    bool IsHitHeavy() const { return _StateHandler.IsStateActive(AgentStates::HitHeavy); }
    virtual bool IsIncapacitated() const;
    /// The game time of the last hit between this agent and one of the other side.
    float GetLastDamageFromAgentTime() const { return _LastDamageFromAgentTime; }

    // Movement. A request that is refused gives the reason and changes nothing.

    MovementResult CanMoveDetailed() const;
    bool CanMove() const { return CanMoveDetailed() == MovementResult::Ok; }
    MovementResult MoveToGoal(Vector3 destination, EMovementFlags flags = EMovementFlags::None);
    /// The same, running.
    MovementResult MoveTo(Vector3 target, EMovementFlags flags = EMovementFlags::None);
    MovementResult MoveInDirection(Vector3 direction, EMovementFlags flags = EMovementFlags::None);
    MovementResult ChaseTarget(Ref<Actor> targetActor, float maxPathLen, Vector3 offset);
    /// A stunned agent does not turn.
    void StopMovement(std::optional<Vector3> lookAtPos, bool stopImediate);
    MovementResult LastMovementResult() const { return Movement->LastResult(); }
    bool GetStatusInfo(StatusInfo info) const { return Movement->GetStatusInfo(info); }

    /// Replaces a running push, unless that has knocked the agent down.
    virtual bool Push(PushConfig& config, const OperationContext& opContext);
    virtual bool InterruptPush();
    void StandupIfKnockedDown();
    /// Hangs the agent on an attachment point of the context's `Self`.
    bool Pin(PinConfig& config, const OperationContext& opContext);

    void OnJump() override;
    void OnJumpEnd() { _IsJumping = false; }
    bool IsJumping() const { return _IsJumping; }
    void OnThrow() override { PlayThrowSound(); }

    // Animation

    /// False while the agent is frozen.
    bool PlayAnimation(const AnimationArgs& args) override;
    /// Without `interrupt`, another animation may play to its end before the agent idles.
    void RefreshMovementAndIdleAnimation(bool interrupt);
    void InterruptAnimation() { RefreshMovementAndIdleAnimation(true); }
    /// Picks one of the model's gaits, and a random phase for it.
    void SetAnimationVariation();
    bool PlayVFX(EffectHandle& handle, const WeakAssetReference& effect);

    // Skills and behaviours

    /// Empty before the agent's creation hook has run.
    template <class T>
    Shared<T> InjectBehaviour(Shared<T> behaviour, Ref<Object> userdata, std::optional<HashString> name, int priority,
                              std::optional<HashString> decisionName) {
        return _AIManager ? _AIManager->Add(std::move(behaviour), userdata, name, priority, decisionName) : nullptr;
    }

    /// Walks into range, turns and executes. It replaces the skill that was scheduled before.
    void GotoAndExecuteSkill(const GotoAndExecuteSkillArgs& args);
    /// Cancels the scheduled skill and interrupts the active one.
    void StopCurrentExecutedSkill(bool forceInterrupt);
    bool GetHasScheduledSkill() const;
    Shared<Skill> GetScheduledSkill() const;

    /// Between these two a behaviour moves the agent itself. Afterwards the agent goes on to the goal that it had.
    void ActivateBehaviourExecution();
    void DeActivateBehaviourExecution();

    // Sounds

    void PlayDeathSound(DamageType damageType);
    void PlayTakeDamageSound();
    void PlayKilledOtherSound();
    void PlayJumpSound();
    void PlayThrowSound();
    void PlayGrabSound();
    void StopGrabSound();
    void PlayFirstAppearSound();
    void PlayAppearSound();
    void TimeSliceUpdate() { UpdateAudioVisible(); }

    /// Collects a line for a debugger to read, while `_DebugLogActive` is set.
    template <class... Args>
    void DebugLog(std::string_view format, const Args&... args) {
        if (_DebugLogActive) {
            _DebugText += Format(format, args...) + "\n";
        }
    }

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;

    void OnSpawn() override;
    void OnSpawned() override;
    void OnDespawn(bool fromOnDestroy) override;
    void OnStun(EBuffableValue buffId) override;
    void OnStunEnded(EBuffableValue buffId) override;
    void OnTakeDamage(const DamagedArgs& args) override;
    void OnDeath(const DamagedArgs& args) override;
    void OnKilledOther(const DamagedArgs&) override { PlayKilledOtherSound(); }
    bool CanExecuteSkill(Skill& skill) override;
    void OnExecuteSkill(Skill& skill) override;
    void OnExecutedSkill(Skill& skill, bool wasInterrupted, bool fromOnDestroy) override;

    /// A derived agent's own work in each frame, between the AI and the movement.
    virtual void UpdateInternal() {}
    virtual bool CanMoveInternal() const { return true; }

    /// Leaves the active skill alone.
    void CancelScheduledSkill();

    /// Leaves a dying agent in `Die`.
    void ToIdle();

    /// Heroes and zombies fill it and initialise its behaviours themselves.
    Shared<AIManager> _AIManager;
    Shared<Vantreel::Push> _Push;

private:
    // What every frame's update reads lies together, after the manager of its decisions.
    /// Spreads the agents' periodic work over the frames of their cycle.
    int _UpdateFrameId = 0;
    EnumStateHandler<AgentStates> _StateHandler;

protected:
    /// After the death, the killing hit.
    DamagedArgs _LastDamageArgs;

private:
    using CueGetter = Ref<AudioCueConfig> (AgentAudioConfig::*)() const;

    /// The agent hanging on another actor.
    struct PinState {
        Ref<Actor> Holder;
        Ref<Transform> RootBone;
        Ref<OperationList> OnReachedEnd;
        /// Seconds.
        float Time = 0.0f;
        float MaxTime = 0.0f;
    };

    static Random& SharedRandom();
    static float DrawDismemberFactor();

    bool IsHeroOrZombie() const;
    bool IsInOrEntering(AgentStates state) const;
    void InitAnimation();
    void InitRagdoll();
    void InitAudio();
    void InitAI();
    void InitMovement();
    void InitStates();
    void DestroyAI();

    void StopBody(EMovementFlags flags);
    void StopAtOnce() { StopBody(EMovementFlags::ApplyImmediate); }
    void StandStill();
    MovementResult EnterMoveIfOk(MovementResult result);
    void TurnToAim(const Skill& skill);
    void UpdateMovement();
    void RefreshIdleAnimation(bool interrupt);
    void RefreshMoveAnimation(float speed);

    /// Interrupts the active skill; false when that does not allow it.
    bool YieldSkillTo(ESkillInterruptFlags reason);
    bool InterruptPushInternal();
    void UpdatePush(LevelInstance& level);
    void FallIntoHole();
    void HangOnPin();
    void UpdatePin();
    bool HasPinHolderLeft() const;
    void ReleasePin();

    void PushOutOfBlockers(LevelInstance& level);
    void StoreUsedCells(LevelInstance& level);
    /// The newest of the remembered cells that is free now.
    std::optional<int> GetLastUnblockedCell(LevelInstance& level) const;

    void ShowHit(const DamagedArgs& args);
    void OnHeavyHit(const DamagedArgs& args);
    void OnHeavyHitAnimationFinished();
    void OnLightHit(const DamagedArgs& args);
    void CutLimbsOnHit(Dismember& limbs, const DamagedArgs& args);
    void CutArm(Dismember& limbs);
    Ref<Dismember> Limbs() const;
    std::optional<Vector3> AttackerWeaponDirection() const;

    bool ExecuteDeathSkill(const DamagedArgs& args);
    void OnExecuteSkillEntered();
    void OnExecuteDeathSkill(const SkillConfig& skill);
    void ActivateRagdoll(float force);
    void ThrowRagdollAwayFrom(Vector3 source, float force);
    void DismemberOnDeath(const DeathSkillConfig& death);

    Ref<AudioCueConfig> FindCue(CueGetter getter) const;
    void UpdateAudioVisible();

    static inline int _NextUpdateFrameId = 0;

    Shared<GotoAndExecuteSkillBehaviour> _GotoAndExecuteSkillBehaviour;
    std::string _DebugText;
    bool _DebugLogActive = false;

    std::optional<PinState> _Pin;
    bool _IsJumping = false;
    /// The free cells that it stood on last, newest last.
    std::array<std::optional<int>, LastUsedCellsSize> _LastUsedCells;
    Vector3 _LastUnblockedPosition;

    /// The speeds that the walk and run cycles were authored for, in metres per second.
    float _AnimWalkSpeed = 0.0f;
    float _AnimRunSpeed = 0.0f;
    float _AnimWalkRunBlendDampVelocity = 0.0f;

    TimePeriod _NoHitAnimationPeriod;
    float _LastDamageFromAgentTime = 0.0f;
    /// The fraction of the maximum health at or below which a hit may cut off an arm.
    float _DismemberHealth = 0.0f;
    Ref<Ragdoll> _Ragdoll;
    EffectHandle _StunVFX;

    SoundHandle _GrabSound;
    bool _AudioIsVisble = false;
    bool _AudioFirstAppearPlayed = false;
};

} // namespace Vantreel
