/*
 * Runs a trap from spawn to death, with its buttons and its recharge bar. OnSpawn finds the skill
 * and the turning part, while the buttons wait for Initialize, in the first update during the
 * build phase or the fight. From then on WhenUpdated refreshes the bar and the buttons, ticks the
 * search for targets and turns the part. IsTrapActive links this to damage and repair: OnComa
 * clears it, OnHeal sets it again at full health, and IsWorking reads it to hold back the turning.
 */
#include "game/building/Trap.h"

#include "app/config/GlobalHashStrings.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/text/Strings.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorButtonConfig.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableConfig.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawnpoint.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Action.h"
#include "game/session/InputController.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/ActorButton.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/WorldHealthBar.h"
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {
namespace {

constexpr Color HighlightColor{1.0f, 0.8f, 0.0f, 1.0f};
/// Seconds.
constexpr float ComaCrossFade = 0.3f;
/// Seconds that the recharge bar stays beyond the recharge, so that it does not go before the skill is ready.
constexpr float RechargeBarOverhang = 0.1f;
/// Traps of this type show no recharge.
constexpr std::string_view HazardTypeName = "Hazard";

// The stored frame itself still counts: with 120 stored, input is consumed up to and including
// frame 120 and free again in 121.
bool IsInputConsumed() {
    return ActorButton::InputConsumabledUntilFrame >= Time::FrameCount();
}

// Takes an empty Ref as not usable, since a trap has no buttons before Initialize, and later only
// those that its config names.
bool IsInteractible(const Ref<ActorButton>& button) {
    return button && button->IsInteractible();
}

} // namespace

REFLECT(Trap, type) {
    type.FIELD(IsTrapActive).FIELD(TurningSpeedAngle).FIELD(FrameCycle);
    type.HANDLER(OnStartEdit).HANDLER(OnEndEdit);
}

void Trap::WhenCreated() {
    Super::WhenCreated();
    // The trap is itself an Actor and so turns up in this list; without the check it would destroy
    // itself.
    for (const Ref<Actor>& actor : GetComponents<Actor>()) {
        if (actor != this) {
            DestroyImmediate(actor);
        }
    }
}

void Trap::WhenDestroyed() {
    // The actor ends and releases its skills.
    _Skill = nullptr;
    DestroyMechanic();
    if (_BuildHelperNestedPrefab) {
        _BuildHelperNestedPrefab->DestroyInstance();
    }
    Super::WhenDestroyed();
}

void Trap::OnSpawn() {
    Super::OnSpawn();
    InitModel();
    CreateRechargeBar();
    _Skill = GetAnySkill();
    if (const Ref<AttachmentPoint> turningPoint = FindAttachmentPoint(GlobalHashStrings::TurningTrapPartHash)) {
        // The part that turns is the parent of the attachment point, not the point itself.
        _TurningTrapPart = turningPoint->GetTransform().Parent();
    }
    _UpdateFrameId = _NextUpdateFrameId++;
    PlayEffect(_IdleVfx, &TrapConfig::IdleVFX);
}

void Trap::OnDespawned(bool fromOnDestroy) {
    Super::OnDespawned(fromOnDestroy);
    // The member is emptied as the bar is taken out, because CreateRechargeBar makes no new bar
    // while it is still set.
    if (const Ref<WorldHealthBar> bar = std::exchange(_RechargeBarUI, nullptr)) {
        WorldWidgetCanvas::RemoveWidget(*bar);
        // A bar that the pool does not take back has to be destroyed here, or it would be left
        // over.
        if (!GameObjectPool::Return(bar->GetSceneObject())) {
            Destroy(bar->GetSceneObject());
        }
    }
    _IdleVfx.StopLooping(true);
}

void Trap::WhenUpdated() {
    Super::WhenUpdated();
    // A trap that has gone does nothing while it waits to be given back or destroyed.
    if (IsDespawned() || IsExpired()) {
        return;
    }
    const bool inFight = GameMain::IsActive<GS_Action>();
    // Tried in each update until one of the two phases is active; Initialize then sets the flag,
    // so the buttons are made only once.
    if (!_Initialize && (inFight || GameMain::IsActive<GS_TrapPlacing>())) {
        Initialize();
    }
    if (!_InitializedAction && inFight) {
        SetModelLayer(true);
        _InitializedAction = true;
    }
    UpdateRechargeBar();
    UpdateButtons();

    // Stands before the check for a working trap, so Tick is also called for one in coma.
    if (IsTickFrame()) {
        Tick();
    }
    if (!IsWorking() || IsDead() || !IsSpawned()) {
        return;
    }
    if (_TurningTrapPart) {
        TurnToTarget();
    }
    // Reacts only to a change. A skill that starts just updates the flag, and one that falls idle
    // also ticks. As the flag begins false, a skill that is idle from the start gets its extra
    // tick in the first update that comes this far.
    if (_Skill && _Skill->IsIdle() != _SkillWasIdle) {
        _SkillWasIdle = _Skill->IsIdle();
        // A skill that has just ended may fire again at once, without waiting for the next tick.
        if (_SkillWasIdle) {
            Tick();
        }
    }
}

void Trap::Initialize() {
    const Ref<TrapConfig> config = GetTrapConfig();
    if (config && config->RepairButtonConfig) {
        _RepairButton = CreateButton(*config->RepairButtonConfig);
        // Hidden until OnComa shows it.
        SetRepairButtonActive(false);
    }
    if (config && config->TriggerButtonConfig) {
        _TriggerButton = CreateButton(*config->TriggerButtonConfig);
    }
    // Has to follow the creation of the buttons: the damage leads to OnComa, which shows the
    // repair button, and SetRepairButtonActive does nothing while there is none. In the other
    // order the button would stay hidden on a broken trap.
    if (!IsTrapActive) {
        // A trap that is authored broken begins in coma.
        const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
        damage->Type = DamageType::Physical;
        // Exactly the health that is left, so a trap with 250 health takes 250.
        damage->Amount.Set(Health());
        TakeDamage(*damage, OperationContext(this));
        Destroy(damage);
    }
    _Initialize = true;
}

bool Trap::NotifiesOnDisabled() const {
    const Ref<TrapConfig> config = GetTrapConfig();
    return config && config->BuildConfig && config->BuildConfig->NotifyOnDisabled;
}

void Trap::PlayEffect(EffectHandle& handle, WeakAssetReference TrapConfig::* effect) {
    const Ref<TrapConfig> config = GetTrapConfig();
    // A handle that is still valid is left alone, so repeated calls do not stack effects.
    if (handle.IsValid() || !config) {
        return;
    }
    SkillEffectPlayArgs args{
        .EffectPosition = Position(), .Originator = this, .LastSelf = this, .Self = this, .Target = this};
    SkillEffectUtil::Play(handle, (*config).*effect, args);
}

bool Trap::IsBoosted() const {
    const Ref<BuildableObject> buildable = GetComponent<BuildableObject>();
    const Shared<CampItem> item = buildable ? buildable->GameItem() : nullptr;
    // False only for an item that has a boost available and is still at boost level 0. A trap
    // without a buildable or an item counts as boosted.
    return !item || !item->IsBoostAvailable(PlayerProfile::Client()) || item->BoostLevel > 0;
}

bool Trap::IsTriggerable() const {
    return !IsInputConsumed() && (IsInteractible(_TriggerButton) || IsInteractible(_RepairButton));
}

// Coma, repair and death

void Trap::OnComa() {
    Super::OnComa();
    IsTrapActive = false;
    SetRepairButtonActive(true);
    AnimationArgs reload(GlobalHashStrings::ReloadHash);
    reload.CrossfadeLength = ComaCrossFade;
    PlayAnimation(reload);
    _IdleVfx.StopLooping(true);
    PlayEffect(_DestroyedVFX, &TrapConfig::DestroyedVFX);
    // The arrow is only for the fight. OnHeal has no such check and takes it down in any phase.
    if (NotifiesOnDisabled() && GameMain::IsActive<GS_Action>()) {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->ShowNotification(GetTransform(), NotificationType::TrapDisabled, nullptr, false);
        }
    }
}

void Trap::OnHeal(float amount) {
    Super::OnHeal(amount);
    if (NotifiesOnDisabled()) {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->DisableNotification(GetTransform(), NotificationType::TrapDisabled);
        }
    }
    // Repair is all or nothing: at 99 of 100 health the trap stays inactive and keeps its repair
    // button, and at 100 it works again.
    if (Health() >= MaxHealth()) {
        IsTrapActive = true;
        SetRepairButtonActive(false);
        _DestroyedVFX.Stop(true);
    }
}

void Trap::OnDeath(const DamagedArgs& args) {
    Super::OnDeath(args);
    _IdleVfx.StopLooping(true);
    const Ref<Blocker> blocker = GetComponent<Blocker>();
    if (const Ref<LevelInstance> level = LevelInstance::Instance(); blocker && level) {
        // The blocker has to go before the grids are refreshed, or they would still be worked out
        // with it in place.
        level->RemoveBlocker(blocker);
        level->RefreshGrids();
    }
    if (const Ref<Spawnpoint> spawnpoint = GetComponent<Spawnpoint>()) {
        spawnpoint->SpawnZombie();
    }
    // Comes last, since the steps above still need the components of this object.
    Despawn(false);
}

// Buttons

void Trap::SetRepairButtonActive(bool activate) {
    if (_RepairButton) {
        _RepairButton->GetSceneObject().SetActive(activate);
    }
}

void Trap::TriggerRepairButton() {
    if (_RepairButton) {
        _RepairButton->OnPressedButton();
    }
}

void Trap::UpdateButtons() {
    if (!InputController::Instance() || !GameMain::Instance() || !GameMain::IsActive<GS_Action>()) {
        return;
    }
    const InputController::InputValues input = InputController::CurrentInput();
    const bool tap = input.InputGesture == InputController::EInputGestures::Tap && !IsInputConsumed() &&
                     input.InputObject && input.InputObject->GetComponent<Trap>() == this;

    // Pressing one consumes the input, so of two usable buttons only the first acts.
    const auto offerTap = [&](const Ref<ActorButton>& button) {
        if (!IsInteractible(button)) {
            return false;
        }
        if (tap) {
            if (const Ref<Hero> hero = Hero::Player()) {
                hero->ConsumeBufferedInput();
            }
            SoundManager::Play(GlobalSoundConfig::Instance()->ActivateHazardSound, Position());
            button->OnPressedButton();
        }
        // True for a usable button even without a tap; this is what lights the outline below.
        return true;
    };
    const bool triggerAnswered = offerTap(_TriggerButton);
    const bool repairAnswered = offerTap(_RepairButton);
    const bool answered = triggerAnswered || repairAnswered;

    // A tap on a broken trap with no usable button is answered by a bounce of the HUD's repair
    // bar.
    if (!answered && tap && (!IsWorking() || IsDead())) {
        if (const Ref<ActionHud> hud = ActionHud::Instance(); hud && hud->RepairBar) {
            hud->RepairBar->Bounce();
        }
    }
    if (answered) {
        EnableOutline(true, HighlightColor);
    }
}

// The recharge bar

void Trap::CreateRechargeBar() {
    const Ref<ActorConfig> config = Config();
    if (_RechargeBarUI || !config->HasHealthBar || Strings::EqualsIgnoreCase(config->Type->Name(), HazardTypeName)) {
        return;
    }
    _RechargeBarUI = WorldHealthBar::Create(*this, WorldHealthBar::Mode::SkillRecharge, SkillTag::BasicAttack1);
    // Starts hidden; RefreshDisplayRechargeBar brings it up.
    ShowRechargeBar(false);
}

void Trap::ShowRechargeBar(bool show) {
    // Only showing is refused for a dead trap. Hiding has to work even then, or a bar that was up
    // at death would stay.
    if (_RechargeBarUI && !(show && IsDead())) {
        _RechargeBarUI->GetSceneObject().SetActive(show);
    }
}

void Trap::RefreshDisplayRechargeBar(float duration) {
    ShowRechargeBar(true);
    // The end can only move later. At time 10 a duration of 2 gives 12.1; a call at 10.5 with a
    // duration of 1 would give 11.6, so 12.1 stands.
    _rechargeBarVisibleUntil = std::max(_rechargeBarVisibleUntil, Time::GameTime() + duration + RechargeBarOverhang);
}

void Trap::UpdateRechargeBar() {
    const Ref<TrapConfig> config = GetTrapConfig();
    // Only a trap with a trigger button shows its recharge from here. The time left shrinks as the
    // game time grows, so the repeated calls arrive at about the same end: 2 seconds left at time
    // 10 and 1 second left at 11 both give 12.1.
    if (config && config->TriggerButtonConfig && _Skill && _Skill->IsRecharging() && !IsComa() && IsAlive() &&
        IsSpawned()) {
        RefreshDisplayRechargeBar(_Skill->RechargeTimeLeft());
    }
    // Also ends a bar that was brought up by a direct call to RefreshDisplayRechargeBar. It goes
    // as soon as the game time reaches the stored end.
    if (_RechargeBarUI && _RechargeBarUI->GetSceneObject().ActiveSelf() &&
        !(_rechargeBarVisibleUntil > Time::GameTime())) {
        ShowRechargeBar(false);
    }
}

} // namespace Vantreel
