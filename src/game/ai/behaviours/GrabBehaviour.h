#pragma once

#include "game/actors/zombie/Zombie.h"
#include "game/ai/behaviours/GrabConfig.h"

namespace Vantreel {

class BuffedValueConfig;

/// A zombie winds up, charges straight at the hero and holds it until the player has tapped it free or time is up.
///
/// The hold is a lease that the zombie renews in every frame, so the hero is free soon after it stops for any reason.
class GrabBehaviour final : public Zombie::ZombieBehaviour {
public:
    ENUM(EState, None, Cast, Charge, Grab, ShoveOff, Standup, Cooldown);

    EState State() const { return _StateHandler.CurrentState(); }

private:
    /// The sound and the effect that last as long as one state.
    struct Presentation {
        EffectHandle Effect;
        SoundHandle Sound;

        void Stop() const;
    };

    void OnPreload() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    const GrabConfig& Config() const { return ConfigAs<GrabConfig>(); }
    void SwitchTo(EState state) { _StateHandler.Switch(state, true); }
    bool CanStartAttempt() const;

    void EnterCast();
    void UpdateCast();
    void LeaveCast() { _Presentation.Stop(); }
    void EnterCharge();
    void UpdateCharge();
    void LeaveCharge();
    void EnterGrab();
    void UpdateGrab();
    void LeaveGrab();
    void EnterShoveOff();
    void UpdateShoveOff();
    void EnterStandup();
    void UpdateStandup();
    void EnterCooldown();

    void BlendIntoHold(Hero& hero) const;
    /// True when this frame's tap has freed the hero.
    bool CheckTap(Hero& hero);
    void CancelGrabBuff(Hero& hero) const;
    EffectHandle PlayVFX(const WeakAssetReference& effect) const;
    SoundHandle PlaySound(const WeakAssetReference& audioCue) const;

    EnumStateHandler<EState> _StateHandler;
    /// Taken from the hero when an attempt starts.
    GrabConfigHeroVisuals _HeroVisuals;
    /// Sent in every frame of the charge, so that nothing but a wall stops it.
    std::vector<Ref<BuffedValueConfig>> _ChargeResistances;
    Presentation _Presentation;
    SoundHandle _ShoveOffSound;

    TimePeriod _CooldownPeriod;
    TimePeriod _ResistCooldown;
    int _ResistsLeft = 0;
    Vector3 _ChargeDirection;
    Vector3 _GrabBlendStartPos;
    Quaternion _GrabBlendStartRot;
    Quaternion _GrabBlendStartPlayerRot;
    Quaternion _GrabBlendTargetRot;
};

} // namespace Vantreel
