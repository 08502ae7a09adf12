/*
 * Runs the HUD of the build phase: trap counts, power ratings, the buttons that leave the phase,
 * and the introductions of new content. Models queue in _IntroModels until OnShown or
 * AddIntroModel starts a coroutine, which waits for cutscenes, menus and tutorial actions to end
 * and then shows them. _IntrosShown is the gate they share: while it is false, presses that would
 * leave the phase are ignored. Button visibility is recomputed each frame from this flag, the
 * invalid-trap count and the tutorial's static flags, while ratings and hints follow player-state
 * events.
 */
#include "ui/campbuilding/TrapPlacingHUD.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/SafeDelegate.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "framework/util/VideoReplay.h"
#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/ScriptedCutscene.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialActionRunner.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/currency/ResourceBar.h"
#include "ui/currency/ResourceBarSpawner.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/widgets/NotificationButton.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/options/OptionsMenu.h"

namespace Vantreel {

REFLECT(TrapPlacingHUD, type) {
    type.FIELD(_CampMatchingPowerColor)
        .FIELD(_CampOverPowerColor)
        .FIELD(_CampUnderPowerColor)
        .FIELD(_RecommendedPowerGrp)
        .FIELD(_TooltipRecommendedPowerTitle)
        .FIELD(_TooltipRecommendedPowerDesc)
        .FIELD(_CampPowerGrp)
        .FIELD(_TooltipCampPowerTitle)
        .FIELD(_TooltipCampPowerDesc)
        .FIELD(_RecommendedPowerAmount)
        .FIELD(_CampPowerAmount)
        .FIELD(_WeaknessList)
        .FIELD(ActionButton)
        .FIELD(InvalidButton)
        .FIELD(BackToIslandButton)
        .FIELD(BackToIslandButtonRoot)
        .FIELD(OpenTrapMenuButton)
        .FIELD(OpenTrapMenuButtonRoot)
        .FIELD(PlayerNameRoot)
        .FIELD(CardCollectionButton)
        .FIELD(PlayerName)
        .FIELD(TrapAmount)
        .FIELD(CampLevel)
        .FIELD(Music)
        .FIELD(VisitMusic)
        .FIELD(_ResourceBar)
        .FIELD(_ShopButton)
        .FIELD(_PremiumModeUi)
        .FIELD(BuildManager)
        .FIELD(VideoReplayFeatureToggle)
        .FIELD(CampOwner)
        .HANDLER(ShowTrapMenu)
        .HANDLER(OnActionButtonPressed)
        .HANDLER(OnInvalidButtonPressed)
        .HANDLER(OnBackToIslandButtonPressed)
        .HANDLER(OptionsClicked)
        .HANDLER(ShowGachaCardOverview)
        .HANDLER(OpenShop)
        .HANDLER(OnClickVideoReplayFeatureEnabled)
        .HANDLER(OnClickVideoReplayFeatureDisabled)
        .HANDLER(OnShowTooltipRecommendedPower)
        .HANDLER(OnShowTooltipCampPower);
}

namespace {

/// Seconds between two looks at what keeps the introductions waiting.
constexpr float IntroPollSeconds = 1.0f;

template <class T>
void SetActiveIfDiffers(const Ref<T>& part, bool active) {
    // Comparing first spares the per-frame callers a repeated SetActive. The test reads the
    // object's own flag, since under an inactive parent the hierarchy's flag would differ on every
    // frame.
    if (part && part->GetSceneObject().ActiveSelf() != active) {
        part->GetSceneObject().SetActive(active);
    }
}

void SetActiveIfDiffers(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

bool IsSideMission() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Having no mission counts as not being on a side mission.
    return mission && mission->IsSideMission();
}

bool NewIntroductionEnabled() {
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction;
}

int PlacedTrapsWithoutBarricades() {
    return PlayerProfile::Camp().GetCampItemCount_FindWithoutBarricades(LevelInstance::GetCurrentLevelGUID());
}

int MetalOfPlayer() {
    const Ref<GameItemConfig> metal = MetaGameGlobalConfig::Instance()->Currencies.Metal;
    // A missing metal configuration and a player without metal both end as 0, so callers need no
    // null check.
    const Shared<InventoryItem> item =
        metal ? PlayerProfile::Client().FindInventoryItem(BaseGameItemConfig::IdOf(metal)) : nullptr;
    return item ? item->Amount() : 0;
}

} // namespace

void TrapPlacingHUD::WhenCreated() {
    Super::WhenCreated();
    const bool visit = GameMain::IsVisitingCamp();
    SetActiveIfDiffers(Music, !visit);
    SetActiveIfDiffers(VisitMusic, visit || GameMain::VisitingOtherCamp());
    // The wrappers are bound before Refresh, which already sets a state through the first of them.
    _VideoReplayFeatureState = ActivityState<EVideoReplayToggle>(VideoReplayFeatureToggle);
    _CampOwner = ActivityState<ECampOwner>(CampOwner);
    SetActiveIfDiffers(InvalidButton, false);
    Refresh();
    // Subscribing comes last, so no event reaches the HUD before its states are bound.
    Signal<PlayerStateChangedEvent>::Event += {this, &TrapPlacingHUD::OnPlayerStateChangedEvent};
}

void TrapPlacingHUD::WhenDestroyed() {
    // The coroutine and the subscription both call back into this object, so both end before the
    // base class tears it down.
    StopIntroductions();
    Signal<PlayerStateChangedEvent>::Event -= {this, &TrapPlacingHUD::OnPlayerStateChangedEvent};
    Super::WhenDestroyed();
}

void TrapPlacingHUD::Refresh() {
    _VideoReplayFeatureState.SetState(EVideoReplayToggle::NotAvailable);
    OnPlayerStateChanged();
}

// The state of the build phase

void TrapPlacingHUD::InitHUDState() {
    // Exactly one of three cases applies, and a visit to another camp is tested first. Only the
    // player's own camp goes on to queue introductions for new traps; the other two return early.
    if (GameMain::VisitingOtherCamp()) {
        _CampOwner.SetState(ECampOwner::OtherCamp);
        UIExtensions::SetText(PlayerName, PlayerProfile::Camp().Name());
        if (CampLevel) {
            // With camp levels switched off the label's whole object is hidden, so no stale level
            // shows beside the name.
            if (!GlobalFeatureToggleConfig::Instance()->UseCampLevels) {
                CampLevel->GetSceneObject().SetActive(false);
            } else {
                CampLevel->SetDefaultLocaWithArgs({PlayerProfile::Camp().CampLevel()});
            }
        }
        return;
    }
    if (IsSideMission()) {
        _CampOwner.SetState(ECampOwner::NoCampMission);
        if (_ResourceBar) {
            _ResourceBar->ResourcesToShow = ResourceBarResources::AllCurrency;
        }
        return;
    }
    _CampOwner.SetState(ECampOwner::YourCamp);
    const PlayerProfile& profile = PlayerProfile::Client();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (!config || config->Type != EItemType::Trap) {
            continue;
        }
        const Shared<InventoryItem> item = profile.FindInventoryItem(BaseGameItemConfig::IdOf(config));
        // An introduction is queued only for a trap the player has in the inventory and has not
        // confirmed yet.
        if (!item || !item->IsUnconfirmedItem()) {
            continue;
        }
        // Level data may be absent. The trap is still introduced then, with an empty title and
        // description.
        const Shared<ItemLevelData> level = item->CurrentItemLevelConfig();
        const auto* const gameItemConfig = dynamic_cast<const GameItemConfig*>(config.Get());
        AddIntroModel({.Title = level ? Localize(level->Name) : std::string(),
                       .Desc = level ? Localize(level->Desc) : std::string(),
                       .Hitpoints = -1,
                       .ProCons = gameItemConfig ? gameItemConfig->ProsAndCons : std::vector<ProConData>(),
                       .Zombie = nullptr,
                       .Trap = item});
    }
}

void TrapPlacingHUD::UpdateCampCount(int trapCount, int maxTraps) {
    // With 3 traps of at most 10 the label reads "3/10". The trap menu gets the same pair, if it
    // exists, so both displays agree.
    UIExtensions::SetText(TrapAmount, Format("{0}/{1}", trapCount, maxTraps));
    if (const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance()) {
        menu->UpdateCampCount(trapCount, maxTraps);
    }
}

void TrapPlacingHUD::UpdateInvalidCount(int count) {
    // The count is stored first because _ActionButtonActive reads it. A count of 2 hides the
    // action button and shows the invalid button with "x 2"; a count of 0 hides the latter and
    // lets the action button return if its other conditions hold.
    _InvalidTraps = count;
    SetActiveIfDiffers(ActionButton, _ActionButtonActive());
    SetActiveIfDiffers(InvalidButton, count != 0);
    if (InvalidButton) {
        InvalidButton->SetTitle(Format("x {0}", count));
    }
}

void TrapPlacingHUD::SetActionButtonBusy(bool isBusy) {
    if (ActionButton) {
        ActionButton->SetIsBusy(isBusy);
    }
}

void TrapPlacingHUD::SetButtonsInteractable(bool enable) {
    for (const Ref<UIButton>& button : {ActionButton, BackToIslandButton, OpenTrapMenuButton}) {
        // A busy button is skipped and keeps its present setting, so it takes the new one only
        // from a later call made after it stops being busy.
        if (button && button->Interactable() != enable && !button->IsBusy()) {
            button->SetInteractable(enable);
        }
    }
}

void TrapPlacingHUD::SetResourceBarActive(bool value) {
    if (_ResourceBar) {
        _ResourceBar->GetSceneObject().SetActive(value);
    }
    // This runs even when no resource bar is assigned, since the menu is closed through a static
    // call.
    if (!value) {
        ResourceBar::CloseMenu();
    }
    if (_ShopButton) {
        // Outside the tutorial the shop is unlocked at any camp level. During it, the player's
        // camp level must reach the configured one, and that level itself is enough.
        const bool shopUnlocked =
            !Tutorial::IsTutorialActive() ||
            PlayerProfile::Client().CampLevel() >= GlobalTutorialConfig::Instance()->ShopUnlockCampLevel;
        _ShopButton->GetSceneObject().SetActive(value && shopUnlocked);
    }
}

void TrapPlacingHUD::ShowButtons(bool show) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->Play(show ? "ButtonsFadeIn" : "ButtonsFadeOut");
    }
}

// Every frame

bool TrapPlacingHUD::_ActionButtonActive() const {
    // The whole rule for showing the action button, shared by the count update and the frame
    // refresh. Pending introductions hide it only while the feature toggle for them is on; an
    // unresolved trap, a level intro, the tutorial's hide flag or a camp visit hides it regardless
    // of that toggle.
    return _InvalidTraps == 0 && !ScriptedCutscene::IsLevelIntroActive() &&
           !(Tutorial::IsTutorialActive() && Tutorial::UIHideActionButton) && !GameMain::IsVisitingCamp() &&
           !(!_IntrosShown && NewIntroductionEnabled());
}

void TrapPlacingHUD::RefreshActionButton() {
    SetActiveIfDiffers(ActionButton, _ActionButtonActive());
}

void TrapPlacingHUD::WhenUpdated() {
    // The tutorial and cutscene conditions are read from static state, so they are polled here
    // rather than awaited as events.
    RefreshUIButtons();
}

void TrapPlacingHUD::RefreshUIButtons() {
    RefreshActionButton();
    const bool tutorial = Tutorial::IsTutorialActive();
    // The tutorial's hide flag counts only while the tutorial is active; a flag left set
    // afterwards has no effect.
    SetActiveIfDiffers(BackToIslandButtonRoot, !(tutorial && Tutorial::UIHideBackToIslandButton));
    // A visit hides the open-trap-list button through the camp owner's state, which this leaves alone.
    if (_CampOwner.State() != ECampOwner::OtherCamp) {
        SetActiveIfDiffers(OpenTrapMenuButtonRoot, !(tutorial && Tutorial::UIHideOpenBuildMenuButton));
    }
    UpdateShopNotification();
    SetActiveIfDiffers(_PremiumModeUi, PlayerProfile::Client().HasPremiumMode());
}

void TrapPlacingHUD::UpdateShopNotification() {
    if (!_ShopButton) {
        return;
    }
    const Ref<ShopUi> shop = ShopUi::Instance();
    // Without a shop instance the amount is 0, which also clears a number shown earlier.
    const int amount = shop ? shop->HasNewCardsToOffer() : 0;
    if (_ShopButton->Amount() != amount) {
        _ShopButton->SetAmount(amount);
    }
}

void TrapPlacingHUD::UpdateCardCollectionNotification() {
    if (CardCollectionButton) {
        CardCollectionButton->SetAmount(PlayerProfile::Client().UpgradableGachaCards());
    }
}

// Showing

void TrapPlacingHUD::OnShowing() {
    Super::OnShowing();
    if (BackToIslandButton) {
        // Pressing this button marks it busy, so each showing resets it; otherwise a HUD shown
        // again would keep the busy look.
        BackToIslandButton->SetIsBusy(false);
    }
    // The manager's current count replaces the stored one, which may have gone stale while the HUD
    // was hidden.
    UpdateInvalidCount(BuildManager ? BuildManager->UnresolvedTrapCount() : 0);
    UpdateCardCollectionNotification();
    InitWeaknesses();
    SetPowerRatings();
}

void TrapPlacingHUD::OnShown() {
    Super::OnShown();
    // This exit comes before the introductions are looked at, so a hidden HUD neither starts them
    // nor marks them as shown.
    if (Tutorial::IsTutorialActive() && Tutorial::HideHUD) {
        Close();
        return;
    }
    // Returning from the background with introductions still pending skips this block: their
    // coroutine is left to finish rather than restarted. A fresh opening, or a return after the
    // earlier ones were shown, looks at the queue again.
    if (TransitionDetails() == EMenuTransitionDetails::Opening || _IntrosShown) {
        if (_IntroModels.empty() || !NewIntroductionEnabled()) {
            _IntrosShown = true;
            RefreshActionButton();
        } else {
            // Queued while the HUD was in the background after the earlier ones: the routine would end at once.
            _IntrosShown = false;
            SetActiveIfDiffers(ActionButton, false);
            StartIntroductions();
        }
    }
    CheckOpenTrapHint();
}

void TrapPlacingHUD::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    OnPlayerStateChanged();
}

void TrapPlacingHUD::OnPlayerStateChanged() {
    CheckOpenTrapHint();
    // The trap list is updated only while the build phase exists, even if the menu's instance
    // outlives it.
    if (const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance(); menu && GS_TrapPlacing::Instance()) {
        menu->UpdateAllTraps();
    }
    UpdateCardCollectionNotification();
    SetPowerRatings();
}

void TrapPlacingHUD::SetPowerRatings() {
    // Both labels are required; with one missing, neither is written.
    if (!_RecommendedPowerAmount || !_CampPowerAmount) {
        return;
    }
    if (IsSideMission()) {
        _RecommendedPowerAmount->SetText("-");
        _CampPowerAmount->SetText("-");
        return;
    }
    const int campPower = PlayerProfile::GetCampPowerRating();
    if (const Ref<IslandMissionConfig> mission = GameMain::Mission()) {
        const Ref<MetaGameGlobalConfig> global = MetaGameGlobalConfig::Instance();
        // A recommendation of 0 gives infinity for any positive power, and a ratio that matches neither threshold for
        // 0.
        const float ratio = static_cast<float>(campPower) / static_cast<float>(mission->RecommendedCampPower);
        // Both limits are inclusive and the green one is tested first. A ratio strictly between
        // them gets the matching colour.
        if (ratio >= global->PowerThreshholdLoadoutGreen) {
            _CampPowerAmount->SetColor(_CampOverPowerColor);
        } else if (ratio <= global->PowerThreshholdLoadoutRed) {
            _CampPowerAmount->SetColor(_CampUnderPowerColor);
        } else {
            _CampPowerAmount->SetColor(_CampMatchingPowerColor);
        }
        _RecommendedPowerAmount->SetText(Utils::ToSeparatedString(mission->RecommendedCampPower));
    } else {
        // With no mission there is nothing to compare, so the colour stays as it was while the
        // camp's own rating is still written below.
        _RecommendedPowerAmount->SetText("-");
    }
    _CampPowerAmount->SetText(Utils::ToSeparatedString(campPower));
}

void TrapPlacingHUD::InitWeaknesses() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Without a mission the list is not touched, so it keeps its earlier content.
    if (!mission || !_WeaknessList) {
        return;
    }
    std::vector<HordeItemModel> chips;
    for (const Ref<BuffConfig>& buff : mission->ZombieWeaknesses) {
        if (!buff) {
            continue;
        }
        chips.emplace_back(GetCanvas(), buff->Icon.Load<Sprite>(), 1, Localize(buff->NameAsset),
                           Localize(buff->DescriptionAsset),
                           GlobalUIConfig::Instance()->GetDamageTypeColor(buff->DamageTypeFilter), nullptr,
                           /*shouldGlow=*/false);
    }
    _WeaknessList->Show(chips);
}

// The pulse of the open-trap-list button

void TrapPlacingHUD::CheckOpenTrapHint() {
    const int trapLimit = GameMain::TrapLimit();
    // A limit of -1 turns the pulse off altogether. With a limit of 10, nine placed traps allow it
    // and ten do not; barricades are left out of the count, and metal equal to the configured
    // amount is enough.
    const bool pulse = trapLimit != -1 && PlacedTrapsWithoutBarricades() < trapLimit &&
                       MetalOfPlayer() >= GlobalUIConfig::Instance()->ShowTrapMenuGlintForMetalAmount;
    EnableOpenTrapTween(pulse);
}

void TrapPlacingHUD::EnableOpenTrapTween(bool enable) {
    if (!OpenTrapMenuButton) {
        return;
    }
    const Ref<Transform> button = &OpenTrapMenuButton->GetTransform();
    if (!enable) {
        _OpenTrapTween.Kill(/*complete=*/true);
        _OpenTrapTween = {};
        return;
    }
    // The scale is recorded once, at the first enable, when no pulse has changed it yet. Reading
    // it again later could catch the button mid-pulse and make it drift in size.
    if (!_InitialScale) {
        _InitialScale = button->LocalScale();
    }
    // Player-state events call this repeatedly, so a running pulse is left alone instead of
    // jumping back to its start.
    if (_OpenTrapTween.IsActive()) {
        return;
    }
    button->SetLocalScale(*_InitialScale);
    // Growing and shrinking take twice ScaleTime and the pause fills the rest, so one round lasts
    // WaitTime. A WaitTime of 3 with a ScaleTime of 0.25 would pause for 2.5 seconds. WaitTime
    // must be at least twice ScaleTime, or the interval turns negative.
    _OpenTrapTween =
        Tweens::Sequence()
            .Append(Tweens::Scale(button, ScaleSize, ScaleTime).SetEase(EEase::InOutCubic).SetLoops(2, ELoopType::Yoyo))
            .AppendInterval(WaitTime - 2 * ScaleTime)
            .SetLoops(Tween::Endless)
            .SetUnscaled();
}

// The introductions of new traps and zombies

void TrapPlacingHUD::AddIntroModel(IntroTrapZombieScreen::Model model) {
    // A model that arrives after the earlier ones were shown reopens the gate and starts a new
    // round. Otherwise it only joins the queue, for the pending round or the next OnShown.
    // Starting before the push works because the coroutine waits before it first reads the queue.
    if (_IntrosShown && ShowingOrShown()) {
        _IntrosShown = false;
        SetActiveIfDiffers(ActionButton, false);
        StartIntroductions();
    }
    _IntroModels.push_back(std::move(model));
}

void TrapPlacingHUD::TutorialTriggerIntroductions() {
    // The tutorial bypasses the wait for cutscenes and menus. The pending coroutine is stopped
    // first, so it cannot show the same models, and FinishIntroductions then opens the gate after
    // its delay.
    StopIntroductions();
    for (IntroTrapZombieScreen::Model& model : _IntroModels) {
        IntroTrapZombieScreen::Show(std::move(model));
    }
    // The models were moved from in the loop, so the emptied entries must go before anything reads
    // the queue again.
    _IntroModels.clear();
    _IntroRoutine = CoroutineManager::StartSafeCoroutine(FinishIntroductions());
}

void TrapPlacingHUD::StartIntroductions() {
    // Stopping the previous coroutine keeps at most one running, and _IntroRoutine refers to that
    // one.
    StopIntroductions();
    _IntroRoutine = CoroutineManager::StartSafeCoroutine(ShowIntroductions());
}

void TrapPlacingHUD::StopIntroductions() {
    if (_IntroRoutine) {
        _IntroRoutine->Stop();
        // Clearing the handle makes a second stop a no-op, which matters because starting and
        // destroying both call this.
        _IntroRoutine = nullptr;
    }
}

Routine TrapPlacingHUD::ShowIntroductions() {
    // This first wait lets callers add models right after starting the coroutine.
    co_yield Seconds(IntroPollSeconds);
    // The runners are gathered once, after the first wait. The check below tests each reference
    // again on every pass, because a runner may be gone by then.
    const std::vector<Ref<TutorialActionRunner>> runners = FindObjectsOfType<TutorialActionRunner>();
    while (!_IntrosShown) {
        const bool blocked = TutorialCutsceneMode::IsActive || ScriptedCutscene::IsLevelIntroActive() ||
                             UIManager::IsAnySubMenuActive() ||
                             std::ranges::any_of(runners, [](const Ref<TutorialActionRunner>& runner) {
                                 return runner && runner->IsActiveAndEnabled() && runner->HasPendingBuildActions();
                             });
        // Any one blocker postpones the whole queue by another poll interval; nothing is shown
        // piecemeal.
        if (blocked) {
            co_yield Seconds(IntroPollSeconds);
            continue;
        }
        for (IntroTrapZombieScreen::Model& model : _IntroModels) {
            IntroTrapZombieScreen::Show(std::move(model));
        }
        _IntroModels.clear();
        // The gate stays closed for one more interval after the screens are requested, so a press
        // cannot leave the phase in that time. Setting the flag afterwards also ends the loop.
        co_yield Seconds(IntroPollSeconds);
        _IntrosShown = true;
        RefreshActionButton();
    }
}

Routine TrapPlacingHUD::FinishIntroductions() {
    // The same delay as in the regular routine, but without a look at blockers, since the models
    // have already been handed over.
    co_yield Seconds(IntroPollSeconds);
    _IntrosShown = true;
    RefreshActionButton();
}

// Handlers

void TrapPlacingHUD::ShowTrapMenu() {
    BuildTrapMenu::Show();
    // Opening the list drops the current selection, if a manager is there to hold one.
    if (BuildManager) {
        BuildManager->DeselectTrap();
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->TrapMenuOpen, Vector3());
}

void TrapPlacingHUD::OnActionButtonPressed() {
    // Visibility is tested again at the press itself, up through the parents, because a hidden
    // parent leaves the button's own active flag set.
    if (!ActionButton || !ActionButton->IsActiveAndEnabled() || !ActionButton->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    const Ref<IntroTrapZombieScreen> intro = IntroTrapZombieScreen::Instance();
    // An introduction on screen and one still waiting both block the press, so the phase cannot
    // end before the player has seen them.
    if ((intro && intro->ShowingOrShown()) || !_IntrosShown) {
        return;
    }
    const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance();
    if (!phase) {
        return;
    }
    // The decision uses the manager's live count, not the stored _InvalidTraps. With 0 unresolved
    // traps, or no manager, the camp is saved and the action phase begins; with 2 the phase
    // handles the invalid traps instead.
    if (!BuildManager || BuildManager->UnresolvedTrapCount() < 1) {
        phase->SaveCampAndSwitchToActionPhase();
    } else {
        phase->OnInvalidTrapsButton();
    }
}

void TrapPlacingHUD::OnInvalidButtonPressed() {
    if (!InvalidButton || !InvalidButton->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    const Ref<IntroTrapZombieScreen> intro = IntroTrapZombieScreen::Instance();
    if ((intro && intro->ShowingOrShown()) || !_IntrosShown) {
        return;
    }
    const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance();
    // Here a missing manager means nothing happens, unlike the action button, which treats it as
    // having no unresolved traps.
    if (phase && BuildManager && BuildManager->UnresolvedTrapCount() >= 1) {
        phase->OnInvalidTrapsButton();
    }
}

void TrapPlacingHUD::OnBackToIslandButtonPressed() {
    // The button turns busy before the phase is asked to leave, and this class clears that look
    // only at the next OnShowing.
    if (BackToIslandButton) {
        BackToIslandButton->SetIsBusy(true);
    }
    if (const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance()) {
        phase->OnBackToIslandButtonPressed();
    }
}

void TrapPlacingHUD::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    // The key counts only while this HUD is the topmost menu, so a menu above it keeps the key to
    // itself. Pending introductions block it as they block the action button.
    if (UIManager::TopmostMenu().Get() != this || !_IntrosShown) {
        return;
    }
    if (const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance()) {
        phase->OnBackToIslandButtonPressed();
    }
}

void TrapPlacingHUD::OptionsClicked() {
    OptionsMenu::Show();
}

void TrapPlacingHUD::ShowGachaCardOverview() {
    GachaCardOverview::Show();
}

void TrapPlacingHUD::OpenShop() {
    ShopUi::Show(ShopUiModel(ShopCategory::None));
}

void TrapPlacingHUD::OnClickVideoReplayFeatureEnabled() {
    VideoReplay::IsEnabled = true;
    Refresh();
}

void TrapPlacingHUD::OnClickVideoReplayFeatureDisabled() {
    VideoReplay::IsEnabled = false;
    Refresh();
}

void TrapPlacingHUD::OnShowTooltipRecommendedPower() {
    OnShowTooltip(_TooltipRecommendedPowerTitle, _TooltipRecommendedPowerDesc, _RecommendedPowerGrp);
}

void TrapPlacingHUD::OnShowTooltipCampPower() {
    OnShowTooltip(_TooltipCampPowerTitle, _TooltipCampPowerDesc, _CampPowerGrp);
}

void TrapPlacingHUD::OnShowTooltip(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> desc,
                                   Ref<RectTransform> origin) {
    const Ref<Canvas> canvas = GetCanvas();
    if (!origin || !canvas) {
        return;
    }
    // The position below is worked out in screen space, so a canvas without a world camera shows
    // no tooltip.
    const Ref<Camera> camera = canvas->WorldCamera();
    if (!camera) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(origin->Position());
    const Rect rect = origin->GetRect();
    // The tooltip is offset from the origin's screen point by the full size of its rectangle, to
    // the right and down. A point at (400, 300) with a rectangle of 100 by 40 gives (500, 260);
    // the depth is kept.
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = Localize(title),
                          .Desc = Localize(desc),
                          .Position = Vector3(screen.x + rect.width, screen.y - rect.height, screen.z),
                          .BGHandler = true,
                          .RefObject = this,
                          .CloseOnRelease = true});
}

} // namespace Vantreel
