#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/effects/EffectHandle.h"
#include "framework/statemachines/EnumStateHandler.h"
#include "game/skills/SkillConfig.h"
#include "game/skills/SkillExecuteArgs.h"

namespace Vantreel {

class AnimatorWrapper;
class AudioCueConfig;
class ConfigWithVerticalProgression;
class SkillMovement;
struct DamagedArgs;

/// One ability of one actor. It casts, channels its ticks and recharges, and plays each phase's animation, sound and
/// effect. Make it with `MakeShared`, update it once a frame and end it with `OnDestroy`.
class Skill final : public Trackable, public std::enable_shared_from_this<Skill> {
public:
    ENUM(States, Invalid, Initialize, Idle, Cast, Channel, Recharge);

    const Ref<SkillConfig> Config;

private:
    // What the update of a skill that waits reads comes first, beside the count of its owners, so that a horde's skills
    // take a line or two of the cache each in a frame rather than one for each of these.
    int _TicksExecuted = 0;
    /// The game time of the next recharge, while one is pending.
    std::optional<float> _RechargeTime;
    float _MovementStartTimer = 0.0f;
    Shared<SkillMovement> _Movement;
    EnumStateHandler<States> _StateHandler;

public:
    /// The owner's entry to the end of a skill that it may not have.
    struct ActorInterface {
        static void OnDestroy(const Shared<Skill>& skill);
    };

    Skill(Ref<Actor> actor, Ref<SkillConfig> config, Ref<ConfigWithVerticalProgression> progressionConfig, int level);

    /// Whose level curves scale the skill's numbers.
    const Ref<ConfigWithVerticalProgression> ProgressionConfig;
    /// Counted from 0; a negative level scales nothing.
    int Level;

    /// Everything that keeps the skill from starting, less what the arguments and the configuration waive.
    ESkillRequirements CanExecute(const SkillExecuteArgs& args);
    /// Starts the skill when that is `None`.
    ESkillRequirements Execute(const SkillExecuteArgs& args);
    bool CanInterrupt(ESkillInterruptFlags reason, bool instantRecharge = false) const;
    bool Interrupt(ESkillInterruptFlags reason, bool instantRecharge = false);
    /// Adds the category of a running channel buff to the owner's mask. The caller holds the skill for the call, as an
    /// operation may take it away from its owner.
    void Update(std::uint64_t& activeBuffCategories);
    /// True while `Update` would change nothing that is read: the skill is idle, with no recharge, movement, aim to
    /// follow or phase update pending. Only an execution or a recharge ends that, and tells the owner.
    bool IsResting() const;
    void OnDestroy();

    bool IsInRange(Ref<Actor> target) const;
    bool IsInRange(Vector3 point) const;
    bool IsInRange(const SkillAim& aim) const;
    bool IsTurnedTo(Vector3 point) const;
    bool IsTurnedTo(const SkillAim& aim) const { return IsTurnedTo(aim.Position()); }

    void DecreaseRechargeTime(float seconds);
    /// Books damage in the battle statistics.
    void RegisterDoneDamage(float damage, int cycle) const;
    void StopAllSounds(bool asAuthored);

    /// Listeners get the numbers of the phase left and the phase entered.
    void AddOnStateChangedCB(Callback<void(int, int)> callback) { _StateHandler.OnStateChanged += std::move(callback); }
    void RemoveOnStateChangedCB(const Callback<void(int, int)>& callback) { _StateHandler.OnStateChanged -= callback; }

    Ref<Actor> Owner() const { return _Actor; }
    SkillTag Tag() const { return Config->Tag; }
    float Range() const { return Config->Range; }
    bool IsInstant() const { return Config->Instant; }
    bool TurnToTarget() const { return Config->TurnToTarget; }
    int BoostLevel() const;
    bool IsBoosted() const { return BoostLevel() > 0; }

    // Of the running or the last execution.
    Ref<Actor> AimTarget() const { return _OpContext.SkillAimTarget; }
    Vector3 AimPos() const { return _OpContext.SkillAimPosition; }
    ESkillRequirements IgnoredRequirements() const {
        return Config->IgnoreSkillRequirements | _IgnoredRequirementsByExecute;
    }
    bool TurnWhileExecuting() const { return _TurnWhileExecuting; }
    bool TurnInstantly() const { return _TurnInstantly; }
    bool WasFirstTickExecuted() const { return _TicksExecuted > 0; }
    /// The player's combo step has run long enough to be cut short.
    bool IsComboAttackInterruptable() const { return _ComboInterruptionTime <= 0.0f; }

    bool IsInitializing() const { return _StateHandler.IsStateActive(States::Initialize); }
    bool IsIdle() const { return _StateHandler.IsStateActive(States::Idle); }
    bool IsCasting() const { return _StateHandler.IsStateActive(States::Cast); }
    bool IsChanneling() const { return _StateHandler.IsStateActive(States::Channel); }
    bool IsRecharging() const { return _StateHandler.IsStateActive(States::Recharge); }
    bool IsActive() const { return IsCasting() || IsChanneling(); }

    float CastDuration() const { return _CastDuration; }
    float ChannelDuration() const { return _ChannelDuration; }
    float RechargeDuration() const { return _RechargeDuration; }
    float RechargeTimeLeft() const;
    int ChargesLeft() const { return _ChargesLeft; }
    bool MustRecharge() const { return _ChargesLeft <= 0 && _RechargeTime; }

private:
    enum class EEnd { Finished, Interrupted, InterruptedAndRecharged, Destroyed };

    /// The sound and the effect that last as long as one phase.
    struct Presentation {
        SoundHandle Sound;
        EffectHandle Effect;

        void LetRunOut();
    };
    using CueGetter = Ref<AudioCueConfig> (SkillAudioConfig::*)() const;

    // Skill.cpp: starting, running and ending.
    bool OverrideTarget(SkillAim& aim);
    bool LacksStamina() const;
    ESkillRequirements WaivedRequirements(const SkillExecuteArgs& args) const;
    void Activate(const SkillExecuteArgs& args);
    void ActivateSetupEventBasedTimings();
    void ActivateSetupTicks();
    void Deactivate(EEnd end);
    void UseCharge(bool wasInterrupted);
    void StartRechargeTimer();
    void Recharge();
    void UpdateCast();
    void UpdateChannel();
    void UpdateRecharge();
    int TicksDue(float elapsed) const;
    void ChannelTick();
    void UpdateChannelBuff(std::uint64_t& activeBuffCategories);
    void StartMovement();
    void UpdateMovement();
    /// Tells the owner that an update may change something again.
    void Wake() const;
    /// The activation's context with this skill in it. The stored one leaves it out, or the skill would own itself.
    OperationContext Context();

    // SkillPresentation.cpp: the phases' animations, sounds and effects.
    void SetUpPhases();
    void SetUpAnimations();
    void EnterCast();
    void EnterChannel();
    void LeaveChannel();
    void EnterRecharge();
    HashString PickAnimation(const AnimationsProperty& animations) const;
    void PlayAnimation(HashString name, float length) const;
    void Present(Presentation& presentation, CueGetter cue, const WeakAssetReference& effect) const;
    void PlayEffect(EffectHandle& handle, const WeakAssetReference& effect) const;

    // SkillReactions.cpp: damage, healing and the battle statistics.
    void StartListening();
    void StopListening();
    void OnTakeDamage(const DamagedArgs& args);
    void OnAimTargetTakeDamage(const DamagedArgs& args);
    void OnHealed(float amount);
    void OnAimTargetHealed(float amount);
    void RegisterUsedCharges() const;

    Ref<Actor> _Actor;

    SkillAim _Aim;
    OperationContext _OpContext;
    std::optional<int> _VisualVariationOverride;
    ESkillRequirements _IgnoredRequirementsByExecute = ESkillRequirements::None;
    ESkillInterruptFlags _CastInterruptFlags = ESkillInterruptFlags::None;
    ESkillInterruptFlags _ChannelInterruptFlags = ESkillInterruptFlags::None;
    bool _TurnInstantly = false;
    bool _TurnWhileExecuting = false;
    /// The aim target whose damage and healing the skill listens to.
    Ref<Actor> _WatchedTarget;

    float _CastDuration = 0.0f;
    float _ChannelDuration = 0.0f;
    float _ComboInterruptionTime = 0.0f;
    int _Ticks = 1;
    float _FirstTickDelay = 0.0f;
    float _TicksTotalDuration = 0.0f;

    int _ChargesLeft = 1;
    int _ChargesCapacity = 1;
    int _RechargeCycle = 0;
    float _RechargeDuration = 0.0f;

    /// The target search runs at most once a frame.
    int _OverrideTargetFrame = -1;
    std::optional<SkillAim> _OverrideTargetResult;
    std::vector<Ref<Actor>> _OverrideTargetResultCache;

    AnimationsProperty _CastAnimation;
    AnimationsProperty _ChannelAnimation;
    AnimationsProperty _RechargeAnimation;
    HashString _SelectedChannelAnimation;
    /// What the channel animation is stretched to; 0 leaves it alone.
    float _ChannelAnimationLength = 0.0f;
    Presentation _Idle;
    Presentation _Active;
    Presentation _Cast;
    Presentation _Channel;
    Presentation _Recharge;
    EffectHandle _FirstTickVFX;
};

} // namespace Vantreel
