/*
 * Carries a hero from spawn through input, grabs and combat to its fall and revival. OnSpawn fixes
 * the role first, because the later set-up and every update branch on it. UpdateInternal then runs
 * in a set order: timers and grabs even for a fallen hero, then attacks, then movement. After a
 * fall, OnComa plays the animation that leads to the revive popup. Its answer either ends the
 * fight or heals the hero, and OnRevive acts only on a revival that was accepted there.
 */
#include "game/actors/hero/Hero.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/CommandLine.h"
#include "framework/rendering/SunLight.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/AudioListenerRubberband.h"
#include "game/actors/AgentAudioConfig.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/CampsManager.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/CameraShakeManager.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "game/session/GameModeState.h"
#include "game/skills/Skill.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/GameDataTracker.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/RevivePopup.h"

namespace Vantreel {

REFLECT(Hero, type) {}

namespace {

constexpr float CrossFadeSeconds = 0.2f;
constexpr Vector3 ListenerOffset{0.0f, 10.0f, 0.0f};
/// Metres between the two bodies.
constexpr float FendOffRange = 1.5f;

// A zombie has to call Grab again before the lease ends. A grab in frame 100 runs out in the
// update of frame 102.
constexpr int GrabLeaseFrames = 2;
constexpr int InputLockFramesAfterGrab = 5;

bool IsEndFight() {
    const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
    return gameMode && gameMode->GameMode == MissionGameMode::EndFight;
}

// A running action state finishes itself. Without one, the result state is entered directly.
void EndFight(GS_Result::EFinishReason reason) {
    if (const Ref<GS_Action> action = GS_Action::Instance(); action && action->Enabled()) {
        action->Finish(reason);
    } else {
        GS_Result::Switch(reason, {});
    }
}

/// The camps fell while the hero lay fallen; their capture waited for the revive offer.
bool CampsWereCaptured() {
    return CampsManager::HasInstance() && CampsManager::Instance()->IsDead();
}

void ShowRevivePopup() {
    // In an end fight no revive is offered, so the fall animation ends without a popup.
    if (!IsEndFight()) {
        RevivePopup::Show();
    }
}

void HideDeployZoneArrow() {
    const Ref<GameModeState> gameModeState = GameModeState::Instance();
    const Ref<Transform> saveZone = gameModeState ? gameModeState->SaveZoneTransform() : nullptr;
    if (const auto arrows = saveZone ? NotificationArrowController::Instance() : nullptr) {
        arrows->DisableNotification(*saveZone, NotificationType::DeployZone);
    }
}

} // namespace

Ref<HeroConfig> Hero::GetHeroConfig() const {
    return Config().As<HeroConfig>();
}

void Hero::WhenCreated() {
    Agent::WhenCreated();
    if (DontLoadAIConfig) {
        return;
    }
    const HeroConfig& config = *GetHeroConfig();
    // Only a hero other than the player, in an end fight and with a config for it, gets
    // AIEndFight. All others get AI, and if the chosen one is null nothing is added.
    if (const Ref<AIConfig> ai = !IsPlayer() && config.AIEndFight && IsEndFight() ? config.AIEndFight : config.AI) {
        ai->AddToManager(*_AIManager);
    }
}

void Hero::OnSpawn() {
    Agent::OnSpawn();
    // The spawn arguments must have been filled in before this runs.
    _RoleType = _HeroSpawnArgs.value().Role;
    if (_RoleType == EHeroRoleType::Player) {
        _IsPlayer = true;
        SetPlayer(this);
    }

    ShowDebug = true;
    SetStamina(0.0f);
    if (const auto controller = Movement.As<ActorNavigationController>()) {
        controller->Navigation.PathDetectingAlgo =
            PathQuery::ConfigFlags::Allow8WayMovement | PathQuery::ConfigFlags::SmoothPath;
    }
    _AnimatorWrapper->CachedAnimator()->CullingMode = EAnimatorCullingMode::AlwaysAnimate;
    _AnimatorWrapper->DefaultCrossFadeLength = CrossFadeSeconds;
    // OnDespawn takes this handler off again, so a hero that is spawned anew doesn't answer each
    // event twice.
    _AnimatorWrapper->OnEvent += {this, &Hero::OnAnimationEvent};

    SetUpWeapons();
    _AIManager->InitializeBehaviours();
    FindSkills();
    if (_RoleType == EHeroRoleType::Player) {
        OnPlayerSpawn();
    } else {
        OnCompanionSpawn();
    }

    FrameCycle = 1;
    UsedSwipeAttack = false;
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        body->Interpolation = ERigidbodyInterpolation::Interpolate;
    }
}

void Hero::FindSkills() {
    constexpr std::array ComboTags{SkillTag::BasicAttack1, SkillTag::BasicAttack2, SkillTag::BasicAttack3};

    // A missing step repeats the one before it.
    Shared<Skill> step;
    for (std::size_t index = 0; index < ComboTags.size(); ++index) {
        if (const Shared<Skill> own = FindSkill(ComboTags[index])) {
            step = own;
        }
        // With only the first and third attacks the slots hold 1, 1, 3. Without a first attack,
        // its slot stays null until a later step is found.
        _BasicAttackCombo[index] = step;
    }
    _Revive = FindSkill(SkillTag::Revive);
    _Faststep = FindSkill(SkillTag::Faststep);
    _Dodge = FindSkill(SkillTag::Dodge);
    _Stomp = FindSkill(SkillTag::Stomp);
    _RangedStomp = FindSkill(SkillTag::RangedStomp);
}

void Hero::OnPlayerSpawn() {
    GetSceneObject().GetOrAddComponent<AudioListenerRubberband>()->Offset = ListenerOffset;
    CameraShakeManager::Preload();
    if (const Ref<AudioDeathConfig> deathSounds = AudioDeathConfig::Instance()) {
        deathSounds->CreatePool();
    }

    // Looked up for the player alone, so on a companion these three stay null.
    _Uppercut = FindSkill(SkillTag::SpecialAttack1);
    _Charge = FindSkill(SkillTag::SpecialAttack2);
    _Roundhouse = FindSkill(SkillTag::SpecialAttack3);

    const PlayerProfile& profile = PlayerProfile::Client();
    SetLevel(profile.GetInventoryItem(profile.SelectedHeroId()));
    // Has to follow SetLevel, as it reports the level just set.
    GameDataTracker::SetHeroLevel(Level());
}

void Hero::OnDespawn(bool fromOnDestroy) {
    Agent::OnDespawn(fromOnDestroy);
    if (!fromOnDestroy) {
        ResetAutoTarget();
        _AnimatorWrapper->OnEvent -= {this, &Hero::OnAnimationEvent};
        FaceAcrossScreen();
    }
}

void Hero::WhenDestroyed() {
    for (Shared<Skill>* skill : {&_BasicAttackCombo[0], &_BasicAttackCombo[1], &_BasicAttackCombo[2], &_Uppercut,
                                 &_Charge, &_Roundhouse, &_Faststep, &_Dodge, &_Stomp, &_RangedStomp, &_Revive}) {
        // Each member is emptied before its skill is handed over. Skills the hero lacks arrive as
        // null, and one that fills several combo slots arrives once for each slot.
        Skill::ActorInterface::OnDestroy(std::exchange(*skill, nullptr));
    }
    Agent::WhenDestroyed();
}

void Hero::UpdateInternal() {
    if (_RoleType == EHeroRoleType::None) {
        return;
    }
    UpdateReviveCutscene();
    if (IsPlayer()) {
        ShowHealthOnSun();
        UpdateInputBuffer();
        UpdateTargetSelectionEffect();
    }
    // Comes before the early return, so that a lease also runs out on a fallen hero, and before
    // the IgnoreInput checks, so that the lock counts in this same frame.
    UpdateGrab();
    // A hero that is being pushed goes on to the steps below even while incapacitated.
    if (IsIncapacitated() && !IsPushed()) {
        return;
    }

    UpdateCompanionLifetime();
    if (IsPlayer() && !IgnoreInput()) {
        UpdateTargetInput();
        UpdateSpecialAttackInput();
    }
    UpdateBasicAttack();
    if (IsBasicAttack(ActiveSkill())) {
        // Restarted in every frame of a basic attack, so the period effectively counts from the
        // attack's last frame.
        _FastStepValidPeriod.Start(GetHeroConfig()->FastStepReactionSpeed);
    }
    if (IsPlayer()) {
        CancelAttackWithoutTarget();
    }
    // Asked anew, because a gesture that was acted on above locks the input.
    if (IsPlayer() && !IgnoreInput()) {
        UpdateMovementInput();
    }
    if (IsMoving() && LastMovementResult() != MovementResult::Ok) {
        StopMovement(std::nullopt, true);
    }
}

void Hero::WhenLateUpdated() {
    Agent::WhenLateUpdated();
    HoldLockedWeapons();
}

void Hero::ShowHealthOnSun() {
    if (!_Sun) {
        // Searched for again each frame until a sun is found, then kept.
        _Sun = FindObjectOfType<SunLight>();
    }
    if (_Sun) {
        _Sun->SetHealth(Math::Clamp01(NormalizedHealth()));
    }
}

bool Hero::Grab(Zombie& zombie) {
    // The zombie that already holds the hero may grab again, which renews the lease; any other is
    // refused until it ends.
    if (IsDead() || (_GrabbedBy && _GrabbedBy != &zombie)) {
        return false;
    }
    _GrabbedBy = zombie;
    _GrabbedUntilFrame = Time::FrameCount() + GrabLeaseFrames;
    // Applies the lock at once, in case the hero's own update has already run this frame.
    UpdateGrab();
    return true;
}

void Hero::UpdateGrab() {
    if (!IsGrabbed()) {
        return;
    }
    IgnoreInputForFrames(InputLockFramesAfterGrab);
    AnimationOverridenUntilFrame = Time::FrameCount() + GrabLeaseFrames;
    // Checked after the locks are renewed, so the frame that lets go still starts a full input
    // lock and the hero regains control a few frames later.
    if (Time::FrameCount() >= _GrabbedUntilFrame) {
        _GrabbedBy = nullptr;
    }
}

void Hero::OnTakeDamage(const DamagedArgs& args) {
    Agent::OnTakeDamage(args);
    FendOff(args.GetOriginatorActor());
    HideDeployZoneArrow();
}

void Hero::FendOff(Ref<Actor> attacker) {
    // A grab keeps the override frame ahead of the current one, so a held hero doesn't turn on its
    // attacker.
    const bool isUnoccupied = !HasAutoAttackTarget() && IsIdle() && AnimationOverridenUntilFrame <= Time::FrameCount();
    // Damage may have no living originator, so that test has to stand before the calls on
    // attacker.
    if (isUnoccupied && attacker != this && ActorStatic::IsSetAndAlive(attacker) && attacker->IsTargetable() &&
        IsInRange(attacker, FendOffRange, true)) {
        SetAutoAttackTarget(attacker);
    }
}

float Hero::GetDMRFactor() const {
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    if (IsCompanion() || config.DMREffectList.empty()) {
        return 1.0f;
    }
    // Saturating keeps a rate beyond the range of int at its limit instead of letting it wrap.
    const int rate = Math::SaturateToInt(PlayerProfile::Client().PlayerDifficultyMatchingRate());
    // The modifier is a share added to 1: 0.25 gives 1.25, and -0.2 gives 0.8.
    return 1.0f + config.GetDMREffect(rate).ZombieDamageModifier;
}

void Hero::Coma(const DamagedArgs&) {
    // Unlike other actors, a hero keeps its buffs and tells no listener.
    InterruptSkills(ESkillInterruptFlags::Coma, true);
    OnComa();
}

void Hero::OnComa() {
    Agent::OnComa();
    PlayDeathSound(DamageType::Count);
    // A bot run declines the revive at once, without touching the menu or camera and without
    // waiting for the animation.
    if (CommandLine::GetBool("-StartHeroBot", false)) {
        OnReviveDialogueNo();
        return;
    }

    if (GameMain::IsActive<GS_Action>()) {
        ActionHud::CloseMenu();
    }
    if (const Ref<CameraCenterAndZoom> camera = CameraCenterAndZoom::Instance) {
        camera->Activate(false, GlobalConfig::Instance()->ReviveZoomInFactor);
    }
    AnimationArgs fall(GlobalHashStrings::DieHash);
    // Called for a skipped animation as well, or skipping it would leave the player without the
    // offer.
    fall.OnFinishedOrSkipped = &ShowRevivePopup;
    PlayAnimation(fall);
}

void Hero::OnReviveDialogueYes() {
    GameDataTracker::AddRevive();
    // Set before healing, because OnRevive turns back without it.
    _HasPressedYesToRevive = true;
    Heal(MaxHealth());
}

void Hero::OnReviveDialogueNo() {
    if (IsPlayer()) {
        // Captured camps take precedence over the hero's death as the reason.
        EndFight(CampsWereCaptured() ? GS_Result::EFinishReason::CampCaptured : GS_Result::EFinishReason::Killed);
        StopBuffs(false);
    }
}

void Hero::OnRevive() {
    // Reading the flag also clears it, so one accepted offer covers one revival. Without it even
    // the base class's OnRevive is skipped.
    if (!std::exchange(_HasPressedYesToRevive, false)) {
        return;
    }
    Agent::OnRevive();
    const GlobalConfig& global = *GlobalConfig::Instance();
    _InvincibleTimer = global.InvincibleTime;
    _StopReviveCutsceneTimer = global.StopReviveCutsceneTime;
    if (_Revive) {
        _Revive->Execute(SkillExecuteArgs(Position()));
    }
    // Reviving doesn't save a fight whose camps fell in the meantime; it ends here with the
    // capture that was held back.
    if (IsPlayer() && CampsWereCaptured()) {
        EndFight(GS_Result::EFinishReason::CampCaptured);
    }
}

void Hero::UpdateReviveCutscene() {
    // Zero or less means no cutscene is running. The steps below therefore run once, in the frame
    // the timer crosses zero, and undo the menu and camera changes of OnComa. A configured time of
    // zero would never reach them.
    if (_StopReviveCutsceneTimer <= 0.0f) {
        return;
    }
    _StopReviveCutsceneTimer -= Time::DeltaTime();
    if (_StopReviveCutsceneTimer > 0.0f) {
        return;
    }
    if (GS_Action::Instance()) {
        ActionHud::Show();
    }
    if (const Ref<CameraCenterAndZoom> camera = CameraCenterAndZoom::Instance) {
        camera->Deactivate();
    }
}

} // namespace Vantreel
