#pragma once

#include "framework/core/SeededRandom.h"
#include "game/actors/AgentBehaviour.h"
#include "game/actors/hero/InputBuffer.h"

namespace Vantreel {

class BaseGameItemConfig;
class GameItemConfigIdentifier;
class HeroConfig;
class SunLight;
class Weapon;
class Zombie;

/// Who steers a hero: the user or, for a companion, its AI.
ENUM(EHeroRoleType, None, Player, Companion);

/// What a hero must be told before it spawns.
struct HeroSpawnedArgs {
    EHeroRoleType Role = EHeroRoleType::None;
    Ref<BaseGameItemConfig> WeaponItem;
    /// Carried along; the hero does not use them.
    Ref<BaseGameItemConfig> Consumable0;
    Ref<BaseGameItemConfig> Consumable1;
};

/// A companion has entered the fight.
struct CompanionUsedSignal {};

/// The agent that the user steers, and each companion that fights beside it for a while.
///
/// Nobody presses a button for ordinary blows: a hero with an auto-attack target walks to it and chains its combo.
class Hero final : public Agent {
    REFLECTED(Hero, Agent);

public:
    class HeroBehaviour;

    /// The companions in the fight. A third one is not listed.
    static inline std::array<Ref<Hero>, 2> Companion;

    /// The auto-attack starts nothing up to and including this frame.
    int NoAutoAttackUntilFrame = 0;
    /// While it runs, no zombie tries to grab the hero.
    TimePeriod HunterCooldown;

    // The tutorial reads and writes these.
    bool HasDamagedZombie = false;
    bool UsedSwipeAttack = false;
    /// No other gesture starts a special attack.
    bool WaitForSwipe = false;
    bool IsInputDisabled = false;

    static Ref<Hero> Player() { return Actor::Player.As<Hero>(); }
    static void SetPlayer(Ref<Hero> hero) { Actor::Player = hero; }

    void SetHeroSpawnArgs(const HeroSpawnedArgs& args) { _HeroSpawnArgs = args; }
    Ref<HeroConfig> GetHeroConfig() const;
    EHeroRoleType RoleType() const { return _RoleType; }
    void SetRoleType(EHeroRoleType roleType) { _RoleType = roleType; }
    bool IsCompanion() const { return _RoleType == EHeroRoleType::Companion; }

    bool IsIncapacitated() const override { return IsGrabbed() || Agent::IsIncapacitated(); }
    /// A hero is never pushed.
    bool Push(PushConfig&, const OperationContext&) override { return false; }

    /// Holds the hero for two frames, so the zombie repeats it. False when the hero is dead or held by another.
    bool Grab(Zombie& zombie);
    Ref<Zombie> GrabbedBy() const { return _GrabbedBy; }
    bool IsGrabbed() const { return static_cast<bool>(_GrabbedBy); }

    // The answers of the revive pop-up.
    void OnReviveDialogueYes();
    void OnReviveDialogueNo();

    // Weapons

    /// In the right hand, and its copy in the left one of a hero that has a point for it.
    Ref<Weapon> GetWeapon() const { return _Weapon; }
    Ref<Weapon> WeaponThecond() const { return _WeaponThecond; }
    /// Locked weapons stay where they are in the world. A lock lasts only while the animation is overridden.
    bool LockWeapon() const { return _LockWeapon; }
    void SetLockWeapon(bool lock);
    /// Where the present swing throws a body or a limb: a unit vector, drawn anew at each call.
    Vector3 WeaponDirection() const;

    // Attacks

    Ref<Actor> AutoAttackTarget() const { return _AutoAttackTarget.Reference(); }
    /// A dead actor counts as none.
    void SetAutoAttackTarget(Ref<Actor> target);
    bool HasAutoAttackTarget() const { return _AutoAttackTarget.IsReferenceValid(); }
    /// Drops the target and the combo.
    void ResetAutoTarget();
    void ResetComboAttack();
    bool IsComboAttack(const Shared<Skill>& skill) const;
    /// A combo step, the fast step or a stomp.
    bool IsBasicAttack(const Shared<Skill>& skill) const;
    bool CanExecuteUppercut() const;
    /// Goes and executes with the weapon's damage type. The second also holds the auto-attack back for a moment.
    void ExecuteAttackSkill(GotoAndExecuteSkillArgs args);
    void ExecuteSpecialAttackSkill(const GotoAndExecuteSkillArgs& args);
    void LookAt(Vector3 point);

    // Controls

    bool IgnoreInput() const { return Time::FrameCount() <= _IgnoreInputUntilFrame || IsInputDisabled; }
    /// This frame and that many more.
    void IgnoreInputForFrames(int frames);
    void ConsumeBufferedInput() { _InputBuffer.Consume(); }
    void OnMovementWillBegin() { StopCurrentExecutedSkill(true); }
    /// One frame of steering towards the finger.
    void DoMoveDrag();

    // Companions

    /// Loads a companion and keeps it hidden until it is spawned. A failure is logged.
    static bool PrepareCompanion(const GameItemConfigIdentifier& heroId);
    static bool PrepareCompanion(const WeakAssetReference& model, Ref<BaseGameItemConfig> weaponItem);
    /// Places the companion that was prepared last, whichever is named here. Empty when there is none.
    static Ref<SceneObject> SpawnCompanion(const GameItemConfigIdentifier& heroId, Vector3 position,
                                           const std::string& name);
    static Ref<SceneObject> SpawnCompanion(const WeakAssetReference& model, Ref<BaseGameItemConfig> weaponItem,
                                           Vector3 position);
    static void AddCompanionName(Ref<SceneObject> companion, const std::string& name);
    /// The seconds that a companion stays.
    static float TotalCompanionAge();
    bool CanUseCompanion() const { return !IsGrabbed() && !IsDead() && !IsJumping(); }
    void OnSpawnModel() { OnCompanionSpawn(); }

private:
    enum class ESwing { Down, Up, Left, Right };

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    // Hero.cpp
    void WhenCreated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;
    void OnSpawn() override;
    void OnDespawn(bool fromOnDestroy) override;
    void UpdateInternal() override;
    void OnTakeDamage(const DamagedArgs& args) override;
    float GetDMRFactor() const override;
    void Coma(const DamagedArgs& args) override;
    void OnComa() override;
    void OnRevive() override;
    void FindSkills();
    void OnPlayerSpawn();
    void ShowHealthOnSun();
    void UpdateGrab();
    void UpdateReviveCutscene();
    void FendOff(Ref<Actor> attacker);

    // HeroWeapons.cpp
    void SetUpWeapons();
    void CreateWeapons();
    Ref<Weapon> CreateWeapon(SceneObject& model, AttachmentPoint& point, bool isMain);
    void HoldLockedWeapons();
    void OnAnimationEvent(const std::string& text);

    // HeroAttacks.cpp
    void OnExecutedSkill(Skill& skill, bool wasInterrupted, bool fromOnDestroy) override;
    void UpdateBasicAttack();
    Shared<Skill> ChooseBasicAttack(Actor& target, const Shared<Skill>& comboStep) const;
    bool CanFastStepTo(Actor& target) const;
    void CancelAttackWithoutTarget();
    void UpdateTargetSelectionEffect();

    // HeroControls.cpp
    void UpdateInputBuffer();
    void UpdateTargetInput();
    void UpdateSpecialAttackInput();
    void UpdateMovementInput();
    void OnZombieTapped(Zombie& zombie);
    void OnDragStartedOnZombie(Zombie& zombie);
    void TryUppercut();
    void TryCharge();
    void TryDodge();
    void CountFailedSwipe();
    void TurnAtOnceTo(Vector3 point);
    void MoveByTap();
    void MoveByDrag();
    void MoveByNewControls();
    void WalkToFloorPoint();
    void SteerToFloorPoint();
    bool CanInterruptForInput() const { return CanInterruptActiveSkill(ESkillInterruptFlags::AIAndInput, true); }
    bool IsInInterruptableCombo() const;
    Vector3 GetMovementDirection(Vector3 point) const;

    // HeroCompanions.cpp
    void OnCompanionSpawn();
    /// False without a main camera.
    bool FaceAcrossScreen();
    void TakeCompanionLevel();
    void UpdateCompanionLifetime();

    static inline SeededRandom _Random{11};
    static inline Ref<SceneObject> _PreparedCompanion;

    std::optional<HeroSpawnedArgs> _HeroSpawnArgs;
    EHeroRoleType _RoleType = EHeroRoleType::None;
    Ref<SunLight> _Sun;

    Ref<Zombie> _GrabbedBy;
    int _GrabbedUntilFrame = 0;
    bool _HasPressedYesToRevive = false;
    /// The seconds until the camera and the HUD return after a revive.
    float _StopReviveCutsceneTimer = 0.0f;

    Ref<Weapon> _Weapon;
    Ref<Weapon> _WeaponThecond;
    bool _LockWeapon = false;
    Pose _LockedWeaponPose;
    Pose _LockedWeaponPose2;
    ESwing _Swing = ESwing::Down;

    std::array<Shared<Skill>, 3> _BasicAttackCombo;
    Shared<Skill> _Uppercut;
    Shared<Skill> _Charge;
    Shared<Skill> _Roundhouse;
    Shared<Skill> _Faststep;
    Shared<Skill> _Dodge;
    Shared<Skill> _Stomp;
    Shared<Skill> _RangedStomp;
    Shared<Skill> _Revive;

    WeakObjectReference<Actor> _AutoAttackTarget;
    int _ComboCount = 0;
    int _ComboVisualVariation = 0;
    TimePeriod _ComboValidPeriod;
    TimePeriod _FastStepValidPeriod;
    EffectHandle _LastTargetSelectionEffect;
    Ref<Actor> _LastTargetSelected;

    InputBuffer _InputBuffer;
    int _IgnoreInputUntilFrame = 0;
    int _LastTouchMovementInputOnFrame = -1;
    float _TouchMovementBeginTime = 0.0f;
    /// Swipes in a row that found no charge or no stamina, and the game time of the last.
    int _FailedSwipeCounter = 0;
    std::optional<float> _FailedSwipeTimestamp;
};

/// The base of the behaviours that drive a hero.
class Hero::HeroBehaviour : public Agent::AgentBehaviour {
public:
    /// None in the AI of anything but a hero.
    Ref<Hero> Context() const { return Ref<Object>(BehaviourBase::Context()).As<Hero>(); }

protected:
    /// None without a hero.
    Ref<HeroConfig> GetHeroConfig() const {
        const Ref<Hero> hero = Context();
        return hero ? hero->GetHeroConfig() : nullptr;
    }
};

} // namespace Vantreel
