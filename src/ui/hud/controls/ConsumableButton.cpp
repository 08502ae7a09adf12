/*
 * Runs a consumable's button from loadout to use. Once the player's hero exists, StartUp finds the
 * item, loads its config and gives the hero a skill for it. From then on WhenUpdated picks one of
 * three paths by the amount left and the cooldown. A tap goes through ConsumableButtonClicked,
 * while a throw goes through the drag hooks of the base class and ends in OnPlace; both meet in
 * Activate, which spends one, executes the skill and starts the cooldown. The state is not kept
 * apart: it is the button's layout, so each SetState also changes what later checks see.
 */
#include "ui/hud/controls/ConsumableButton.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Dbg.h"
#include "framework/effects/EffectRoot.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/building/DragAndPlaceMode.h"
#include "game/operations/spawning/SpawnProjectileConfig.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/PlaceButtonSignals.h"

namespace Vantreel {

namespace {

using enum ConsumableButton::ConsumbaleButtonState;

constexpr int FramesWithoutInputAfterTap = 10;
constexpr float IdleCrossfadeSeconds = 0.4f;
constexpr float FlashScale = 1.1f;
constexpr float HalfFlashSeconds = 0.25f;
/// The frames between a throw's animation event and its projectile.
constexpr float FramesUntilProjectile = 2.0f;

// Finds how strongly the aiming curve must bend to match the flight. The first spawned projectile
// that moves on a trajectory decides; a skill without one, or without tick operations, gives 0.
float TrajectoryCurvinessOf(const SkillConfig& skill) {
    if (!skill.OnTick) {
        return 0.0f;
    }
    for (const Ref<SpawnActorConfig>& spawn : skill.OnTick->GetAllOperationsOfType<SpawnActorConfig>()) {
        const Ref<SpawnProjectileConfig> projectile = spawn->ActorType.As<SpawnProjectileConfig>();
        if (projectile && projectile->MovementType == EProjectileMovementType::Trajectory) {
            return projectile->Curviness;
        }
    }
    return 0.0f;
}

} // namespace

REFLECT(ConsumableButton, type) {
    type.FIELD(ItemSlot).HANDLER(ConsumableButtonClicked);
}

void ConsumableButton::StartUp() {
    // Set before anything can fail, so that a failed start is not tried again in each frame. The
    // button is then switched off instead.
    _HasStartedUp = true;
    LinkToPlayer();
    // The order matters: LoadConfig reads the item config that LinkToPlayer found, and MakeSkill
    // needs both the loaded config and the item.
    if (!LoadConfig() || !MakeSkill()) {
        GetSceneObject().SetActive(false);
    }
}

void ConsumableButton::LinkToPlayer() {
    const PlayerProfile& profile = PlayerProfile::Client();
    const Shared<PlayerHeroSetup> setup = profile.HeroSetup();
    if (!setup) {
        Dbg::Error(*this, "No valid hero setup found. Using default button config");
        return;
    }

    _ConsumableGameItemConfig = setup->GetConsumableConfig(ItemSlot);
    if (const auto item = _ConsumableGameItemConfig ? profile.FindInventoryItem(_ConsumableGameItemConfig) : nullptr) {
        _GameItem = UIGameItem(item);
        // The amount is capped by what one level allows the selected hero: with 7 owned and a
        // limit of 3, the button starts at 3.
        _GameItem.SetAmount(std::min(item->Amount(), item->ActionSessionMaxAmount(profile.SelectedHeroId())));
        SetIcon(item->Icon());
    }
    UpdateUI();
}

bool ConsumableButton::LoadConfig() {
    if (!_ConsumableGameItemConfig) {
        return false;
    }
    const Ref<SceneObject> object = _ConsumableGameItemConfig->Default()->ItemPrefab().Load<SceneObject>();
    const Ref<ConsumablePrefab> prefab = object ? object->GetComponent<ConsumablePrefab>() : nullptr;
    if (!prefab) {
        Dbg::Error(*this, "Unable to load consumable {0}: Prefab is null.", _ConsumableGameItemConfig);
        return false;
    }
    _ConsumableConfig = prefab->Config;
    if (!_ConsumableConfig) {
        Dbg::Error(*this, "Unable to load consumable {0}: Config is null.", _ConsumableGameItemConfig);
        return false;
    }

    if (!_ConsumableConfig->Skill) {
        Dbg::Error(*_ConsumableConfig, "Unable to load consumable {0}: Skill is null.", _ConsumableGameItemConfig);
        return false;
    }
    // A tagged skill would replace one of the hero's own.
    if (_ConsumableConfig->Skill->Tag != SkillTag::None) {
        return false;
    }
    _ConsumableConfig->PreloadVFX();
    return true;
}

bool ConsumableButton::MakeSkill() {
    // LinkToPlayer leaves the item invalid when the inventory does not hold it, and its level is
    // needed below.
    if (!_GameItem.IsValid()) {
        return false;
    }
    // Hero::Player() is not checked here, because WhenUpdated calls StartUp only once there is a
    // hero.
    _Skill = Hero::Player()->AddOrReplaceSkill(_ConsumableConfig, _GameItem.Item()->Level);
    _ThrowTrajectoryCurviness = TrajectoryCurvinessOf(*_ConsumableConfig->Skill);
    return _Skill != nullptr;
}

// With none left, neither usability nor the cooldown is updated; only a change between locked,
// affordable and too expensive matters. NotEnoughResources is left as it is, even if the price
// could be paid later.
void ConsumableButton::WhenUpdated() {
    if (!_HasStartedUp && Hero::Player()) {
        StartUp();
    }
    if (!_Skill) {
        return;
    }

    if (_GameItem.Amount() == 0) {
        if (State() != NotEnoughResources && State() != StateWithNoneLeft()) {
            UpdateUI();
        }
    } else if (!IsCoolingDown()) {
        UpdateUsable();
    } else if (UpdateCooldownReturnsReady()) {
        PlayFlash();
        // UpdateUI leaves a cooling button in its layout, so the cooldown has to be left before it
        // can choose the normal one.
        SetState(Invalid);
        UpdateUI();
    }
}

// Keeps the button's interactability in step with CanActivate, and for a thrown consumable also
// drives the placing. The base update, which follows the finger, runs only from here, so a placing
// moves on only while the item is usable.
void ConsumableButton::UpdateUsable() {
    // The place mode that a throw has switched on must not count against it.
    const bool isUsable = CanActivate(!IsThrown());
    if (Interactable() != isUsable) {
        SetInteractable(isUsable);
    }
    if (!IsThrown()) {
        return;
    }

    if (!isUsable) {
        // The base update is skipped on this path, so the cancel button has to be hidden by hand.
        Cancel();
        HideCancelButton();
        return;
    }
    Super::WhenUpdated();
    UpdateThrow();
    if (const Ref<Hero> hero = Hero::Player(); hero && _Skill->IsActive()) {
        hero->StopMovement(PlacePos(), false);
    }
}

// Goes through the cooldown in stages. While the skill is active or still scheduled, the image is
// empty and the button blocked; then it fills with the recharge; after that the button is released
// and true is returned.
bool ConsumableButton::UpdateCooldownReturnsReady() {
    const Ref<Hero> hero = Hero::Player();
    if (_Skill->IsActive() || (hero && hero->GetScheduledSkill() == _Skill)) {
        SetInteractable(false);
        SetImageFilling(0.0f);
        return false;
    }
    if (_Skill->IsRecharging()) {
        const float duration = _Skill->RechargeDuration();
        // With a duration of 10 seconds and 4 left, the image is filled to 0.6. A duration of 0
        // counts as full and avoids the division.
        SetImageFilling(duration > 0.0f ? 1.0f - _Skill->RechargeTimeLeft() / duration : 1.0f);
        return false;
    }
    SetImageFilling(1.0f);
    SetInteractable(true);
    return true;
}

void ConsumableButton::PlayFlash() {
    Tweens::Sequence()
        .Append(Tweens::Scale(GetTransform(), FlashScale, HalfFlashSeconds))
        .Join(Tweens::Fade(Flash, 1.0f, HalfFlashSeconds))
        .Append(Tweens::Scale(GetTransform(), 1.0f, HalfFlashSeconds))
        .Join(Tweens::Fade(Flash, 0.0f, HalfFlashSeconds));
}

// Brings layout, title and price in line with the item. It may be called at any time: a cooldown
// survives it as long as something is left, whereas an amount of 0 overrides the cooldown with the
// state for an empty button. Without a price list it stops after setting the visibility.
void ConsumableButton::UpdateUI() {
    if (!_ConsumableGameItemConfig || !PlayerProfile::Client().FindInventoryItem(_ConsumableGameItemConfig)) {
        return;
    }
    GetSceneObject().SetActive(_GameItem.IsValid());
    const Prices& prices = MetaGameGlobalConfig::Instance()->ConsumableActionSessionRebuyCosts;
    if (!_GameItem.IsValid() || prices.empty()) {
        return;
    }

    HideCancelButton();
    // The title is rewritten only when the amount differs from the one last shown. The initial -1
    // makes sure that the first call writes it, even for 0.
    if (std::exchange(oldGameItemAmount, _GameItem.Amount()) != _GameItem.Amount()) {
        SetTitle(std::to_string(_GameItem.Amount()));
    }
    // Comes before the state is chosen, because StateWithNoneLeft asks whether the shown price is
    // affordable.
    ShowPrices(prices, timesRebought);
    if (_GameItem.Amount() == 0) {
        SetState(StateWithNoneLeft());
        // NormalState with nothing left means that no purchase is offered, so the button must not
        // react.
        SetInteractable(State() != NormalState);
    } else if (!IsCoolingDown()) {
        SetState(NormalState);
    }
    HidePaidPrice();
}

// Chooses the layout for an amount of 0. During the tutorial below the required camp level, or for
// a locked item, purchases are held back and the normal layout stays.
ConsumableButton::ConsumbaleButtonState ConsumableButton::StateWithNoneLeft() const {
    const bool isTooEarly =
        Tutorial::IsTutorialActive() &&
        PlayerProfile::Client().CampLevel() < GlobalTutorialConfig::Instance()->PremiumConsumablesUnlockCampLevel;
    if (isTooEarly || _GameItem.IsLocked(true)) {
        return NormalState;
    }
    return ShownPrice().IsAffordable() ? PurchaseState : NotEnoughResources;
}

void ConsumableButton::ConsumableButtonClicked() {
    if (!Interactable() || !_Skill) {
        return;
    }
    // A tap on an empty button only buys; using the item takes another tap or a drag.
    if (State() == PurchaseState) {
        PurchaseConsumable();
    } else if (const Ref<Hero> hero = Hero::Player(); hero && _GameItem.Amount() > 0 && !IsThrown()) {
        // Keeps the hero from taking the same tap as an input of its own.
        hero->IgnoreInputForFrames(FramesWithoutInputAfterTap);
        Activate(SkillExecuteArgs(hero));
    }
}

// Without a hero this is false as well, through IsConditionMet. Activate relies on that when it
// uses Hero::Player() unchecked.
bool ConsumableButton::CanActivate(bool considerPlacingMode) const {
    if (IsCoolingDown() || (considerPlacingMode && DragAndPlaceMode::Instance()->IsInPlaceMode())) {
        return false;
    }
    const Ref<Hero> hero = Hero::Player();
    const bool isHeroBusy =
        hero && (hero->IsIncapacitated() || !hero->CanInterruptActiveSkill(ESkillInterruptFlags::AIAndInput, true));
    return !isHeroBusy && IsConditionMet();
}

bool ConsumableButton::IsConditionMet() const {
    using enum ConsumableConfig::ECondition;
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return false;
    }
    switch (_ConsumableConfig->Condition) {
    case PlayerIsHurt:
        return hero->Health() < hero->MaxHealth();
    case PlayerNotInsideCollider:
        return !hero->IsInsideCollider(_ConsumableConfig->ColliderLayer);
    case PlayerIsNotExecutingSkillOrCanInterrupt:
        return hero->CanInterruptActiveSkill(ESkillInterruptFlags::AIAndInput, true);
    case None:
        break;
    }
    return true;
}

void ConsumableButton::Activate(const SkillExecuteArgs& args) {
    // SpendOne comes last, so that nothing is spent when the use is not possible. For a throw, the
    // place mode has already been left when OnPlace gets here.
    if (!CanActivate(true) || !SpendOne()) {
        return;
    }
    if (!_Skill->IsInstant()) {
        // An instant skill runs beside whatever the hero is doing; any other first has to end the
        // active one.
        Hero::Player()->InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    }
    _Skill->Execute(args);
    // Set before UpdateUI, which keeps the cooldown if uses are left. If the last one was just
    // spent, the button goes on to the state for an empty one instead.
    SetState(CooldownState);
    UpdateUI();
}

bool ConsumableButton::SpendOne() {
    PlayerProfile& profile = PlayerProfile::Client();
    // Only a busy item is refused here: one that was just bought must work before the server has answered.
    if (profile.CheckIfCanReqConsumeInventoryItem(profile.FindInventoryItem(_ConsumableGameItemConfig)).Busy) {
        return false;
    }
    const GameItemConfigIdentifier id = _ConsumableGameItemConfig->ConfigId;
    // The callback holds a copy of the id and not the button, so it may still run after the button
    // is gone.
    profile.RequestConsumeInventoryItem(
        id, {}, [id](BaseGameItem::EItemRequestError) { Signal<>::Fire(ItemCosumedErrorSignal{id}); }, false);

    _GameItem.SetAmount(_GameItem.Amount() - 1);
    UpdateUI();
    GameDataTracker::AddUsedConsumable(_ConsumableGameItemConfig->Name(), 1);
    Signal<>::Fire(ConsumableUsedEvent{_ConsumableConfig});
    return true;
}

void ConsumableButton::PurchaseConsumable() {
    const GameItemConfigIdentifier id = _ConsumableGameItemConfig->ConfigId;
    // The count is sent before it is raised: the first purchase sends 0, the second 1, matching
    // the price that was shown.
    PlayerProfile::Client().RequestRebuyConsumableDuringActionSession(
        id.Id(), timesRebought, {},
        [id](const Shared<ErrorResponse>&) { Signal<>::Fire(ItemPurchasedErrorSignal{id}); });

    _GameItem.SetAmount(1);
    ++timesRebought;
    UpdateUI();
    PlayPayment();
    // Ends what is left of the previous use, so that the bought one does not have to wait for it.
    _Skill->Interrupt(ESkillInterruptFlags::All, true);
}

// Unlike a tap, a drag may begin on an empty button in PurchaseState; OnBeginPlacing then buys the
// item first. The check of _Skill must come first, since CanBeginPlace reads the config, which is
// certain to be loaded only when there is a skill.
bool ConsumableButton::CanBeginPlaceInternal() const {
    const bool hasOneToThrow = _GameItem.Amount() > 0 || State() == PurchaseState;
    return _Skill && hasOneToThrow && Super::CanBeginPlaceInternal();
}

bool ConsumableButton::CanBeginPlace() const {
    const Ref<Hero> hero = Hero::Player();
    const bool isHeroUnable = hero && (hero->IsGrabbed() || hero->IsDead() || hero->IsJumping());
    return IsThrown() && !isHeroUnable && CanActivate(true);
}

void ConsumableButton::OnBeginPlacing(DragAndPlaceArgs& args) {
    if (State() == PurchaseState) {
        PurchaseConsumable();
    }

    const ConsumableConfig& config = *_ConsumableConfig;
    // Replaces all arguments, so nothing from the previous placing is carried over. The effect
    // parameters are added afterwards for that reason.
    args = {.Title = Localize(GlobalLocalizationConfigs::Instance()->ThrowConsumableText),
            .DontSnapToCell = config.DontSnapToCell,
            .AllowBlockedCells = config.AllowBlockedCells,
            .AllowGoalCells = config.AllowGoalCells,
            .AllowBlockPlayerCells = config.AllowBlockPlayerCells,
            .AttachValidVFXToPlayer = config.AttachValidVFXToPlayer,
            .DontShowCurve = config.DontShowCurve,
            .VerticalOffsetCentimeters = GlobalConfig::Instance()->FingerOffsetCentimeters,
            .PlacingVFX = config.PlacingVFX,
            .ValidVFX = config.ValidVFX,
            .InvalidVFX = GlobalConfig::Instance()->DragAndPlaceInvalidVFX};
    args.PlacingVFXParameters.SetObject(EffectParameterNames::OriginatorActor, Actor::Player);
    args.PlacingVFXParameters.SetObject(EffectParameterNames::LastSelfActor, Actor::Player);

    OnBeginPlacingVisualCurve(_ThrowTrajectoryCurviness);
    KeepPlacingEffectUntilThrown();
}

void ConsumableButton::KeepPlacingEffectUntilThrown() const {
    const Ref<AnimatorWrapper> animator = Hero::Player()->GetAnimatorWrapper();
    const auto release =
        animator ? animator->FindEvent(GlobalHashStrings::Throw_FinishHash, "AnimEvent", "FirstTick") : std::nullopt;
    const Ref<SceneObject> effect = release ? _ConsumableConfig->PlacingVFX.Load<SceneObject>() : nullptr;
    // This writes into the template, for the copies that are made from now on.
    if (const Ref<EffectRoot> root = effect ? effect->GetComponent<EffectRoot>() : nullptr) {
        // If the release comes at 0.5 seconds and a frame takes 0.02, the effect stays for 0.54
        // seconds. The base class creates the effect after OnBeginPlacing, so this placing already
        // uses the new delay.
        root->StopDelay = release->Time + FramesUntilProjectile * Time::DeltaTime();
    }
}

Vector3 ConsumableButton::UpdateClamp(Vector3 unclampedPlacePos) const {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return unclampedPlacePos;
    }
    const Vector3 offset = unclampedPlacePos - hero->Position();
    // Keeps the direction from the hero and limits only the distance: in a range of 2 to 8, a
    // point 12 away is moved in to 8, and one at 1 is moved out to 2.
    return hero->Position() + offset.Normalized() * _ConsumableConfig->ClampPlayerDistance.Clamp(offset.Magnitude());
}

void ConsumableButton::StartThrowAnimation() {
    // Both animations are needed; with only one of them set, the default pair is used.
    if (_ConsumableConfig->ThrowInitAnim.HasAny() && _ConsumableConfig->ThrowLoopAnim.HasAny()) {
        PlayThrowAnimation(_ConsumableConfig->ThrowInitAnim.Get(), _ConsumableConfig->ThrowLoopAnim.Get());
    } else {
        Super::StartThrowAnimation();
    }
}

void ConsumableButton::OnPlace() {
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->OnThrow();
    }
    if (_Skill) {
        // A skill that keeps updating its aim gets no fixed target; any other is given the point
        // where the finger was lifted.
        const bool followsFinger = _Skill->Config->UpdateAim == ESkillUpdateAim::Continuously;
        Activate(followsFinger ? SkillExecuteArgs(WaivedForThrow) : SkillExecuteArgs(PlacePos(), WaivedForThrow));
    }
    DeactivateVisualCurve();
}

void ConsumableButton::OnPlaceCancel() {
    // Only a hero still in the throw is sent back to idle, so that another animation that has
    // taken over is not cut off.
    if (IsHeroInThrowAnimation()) {
        AnimationArgs idle(GlobalHashStrings::IdleHash);
        idle.CrossfadeLength = IdleCrossfadeSeconds;
        Hero::Player()->PlayAnimation(idle);
    }
    DeactivateVisualCurve();
}

} // namespace Vantreel
