#pragma once

#include "framework/core/SeededRandom.h"
#include "framework/effects/EffectHandle.h"
#include "game/actors/Actor.h"
#include "game/building/TrapConfig.h"
#include "game/level/LevelTypes.h"
#include "game/operations/FindTargetsConfig.h"

namespace Vantreel {

class Barricade;
class GameItemConfigIdentifier;
class GameItemIdentifier;
class NestedPrefab;

/// A buildable that fires its skill while its trigger finds something. Out of health it lies in coma until it has been
/// healed completely. It is disabled while its camp item is being upgraded.
class Trap : public Actor {
    REFLECTED(Trap, Actor);

public:
    /// False in coma; a trap that is authored so begins broken.
    bool IsTrapActive = true;
    /// Degrees per second of the turning part while its target is at a right angle.
    float TurningSpeedAngle = 720.0f;
    /// It looks for targets once in so many frames.
    int FrameCycle = 4;
    /// The figure that stands beside it during an upgrade.
    Ref<SceneObject> Mechanic;

    /// The player's item is still at level 0. False when there is no such item.
    static bool IsLocked(const GameItemIdentifier& gameItemId);
    static bool IsLocked(const GameItemConfigIdentifier& gameItemConfigId);

    /// Empty when its config is of another class.
    Ref<TrapConfig> GetTrapConfig() const { return Config().As<TrapConfig>(); }
    /// Also true for a trap that has no boost to get.
    bool IsBoosted() const override;

    /// A tap would press one of its buttons now.
    bool IsTriggerable() const;
    void SetRepairButtonActive(bool activate);
    void TriggerRepairButton();
    /// Shows the recharge bar for at least that many seconds more.
    void RefreshDisplayRechargeBar(float duration);

    // For the build phase (TrapBuilding.cpp)

    /// Finds the model's animator and the placement marker, once.
    void InitModel();
    void SetBuildHelperFeedback(EPlacementFailReason reason);
    /// The base shows on a valid place; the model is on the layer of placed objects when it is also `active`.
    void ActivateBaseAndUpdateLayer(bool active);
    /// Lets the barricades around it join up with it, and those that it has left let go.
    void UpdateBarricades();
    /// In a side mission, replaces a trap that came with the scene by one of the mission's level.
    void UpdatedPreplacedTrap();
    /// Puts the mechanic on the first free cell beside it.
    void UpdateMechanic();
    void DestroyMechanic();

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnSpawn() override;
    void OnDespawned(bool fromOnDestroy) override;
    void OnDeath(const DamagedArgs& args) override;
    void OnComa() override;
    void OnHeal(float amount) override;

private:
    void OnStartEdit() { UpdateBarricades(); }
    void OnEndEdit() { UpdateBarricades(); }

    // Trap.cpp
    void Initialize();
    bool IsWorking() const { return IsTrapActive && !IsComa(); }
    bool NotifiesOnDisabled() const;
    /// One of the config's effects, unless the handle holds one already.
    void PlayEffect(EffectHandle& handle, WeakAssetReference TrapConfig::* effect);
    void CreateRechargeBar();
    void ShowRechargeBar(bool show);
    void UpdateRechargeBar();
    void UpdateButtons();

    // TrapTargeting.cpp
    bool IsTickFrame() const;
    void Tick();
    bool FindTargets();
    bool SearchTriggers(FindTargetsConfig::ActorList& result, FindTargetsConfig::ELimitType limitType);
    bool KeepsItsTarget();
    Ref<Actor> CurrentTarget();
    bool Execute();
    void TurnToTarget();

    // TrapBuilding.cpp
    void SetModelLayer(bool active);

    static inline SeededRandom _Random{17};
    /// Each trap takes the next, so that their searches are spread over the frames.
    static inline int _NextUpdateFrameId = 0;

    Shared<Skill> _Skill;
    bool _SkillWasIdle = false;
    int _UpdateFrameId = 0;
    /// The first is the target.
    FindTargetsConfig::ActorList _TriggerResult;
    FindTargetsConfig::ActorList _TempResult;
    Ref<Transform> _TurningTrapPart;
    bool _IsTurnedToSelectedTarget = false;

    Ref<ActorButton> _RepairButton;
    Ref<ActorButton> _TriggerButton;
    Ref<WorldHealthBar> _RechargeBarUI;
    /// In game time.
    float _rechargeBarVisibleUntil = -1.0f;
    EffectHandle _IdleVfx;
    EffectHandle _DestroyedVFX;

    Ref<AnimatorWrapper> _ModelAnimator;
    Ref<NestedPrefab> _BuildHelperNestedPrefab;
    /// In the barricades' order of slots.
    std::array<Ref<Barricade>, 8> _Neighbours;
    bool _Initialize = false;
    bool _InitializedAction = false;
};

} // namespace Vantreel
