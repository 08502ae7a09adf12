/*
 * Runs the HUD of the island map: it picks a layout, locks or frees the buttons and keeps badges,
 * boss indicator and offer countdown current. Showing the HUD, a change of island and a change of
 * the map's interaction lock each run InitLayout and then UpdateUI, in that order because UpdateUI
 * reads the state that InitLayout sets. Invite counts come from requests that WhenUpdated sends
 * while their flags are raised. The right group button repeats the sum of three other badges, so
 * it is recomputed after they change. Many widgets may be null and are checked before use.
 */
#include "ui/island/IslandHud.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/api/Responses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"
#include "tutorial/IslandDialogsManager.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/currency/ResourceBarSpawner.h"
#include "ui/island/EmergencyCallsMenu.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/island/WasKickedPopup.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/widgets/NotificationButton.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/feed/GameEventsUI.h"
#include "ui/system/options/OptionsMenu.h"
#include "ui/system/popups/CrossPromotionPopup.h"
#include "ui/system/popups/ExitGamePopup.h"
#include "ui/system/progress/GameProgressUI.h"
#include "ui/system/progress/IslandProgressUI.h"
#include "ui/system/social/AchievementsMenu.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {

REFLECT(IslandHud, type) {
    type.FIELD(_ResourceSpawner).FIELD(_ProgressBarTooltipButton).FIELD(_ProgressUI).FIELD(_AchievementButton);
    type.FIELD(_FriendRequestButton).FIELD(_EmergencyCallButton).FIELD(_GachaCollectionButton).FIELD(_RightGroupButton);
    type.FIELD(_EventsButton).FIELD(_GotToCampButton).FIELD(_ShopButton).FIELD(_GameProgressUI).FIELD(_BonusBoxUi);
    type.FIELD(_BossUi).FIELD(_BossEventBg).FIELD(_TimelimitedOfferIndicator).FIELD(_TimelimitedOfferTimeText);
    type.FIELD(_PremiumModeUi).FIELD(State).FIELD(RightGroupButtonState).FIELD(_TooltipTitleAsset);
    type.FIELD(_TooltipDescriptionAsset).FIELD(_SurvivorsCollectedByPlayerAsset);
    type.FIELD(_SurvivorsCollectedByOtherPlayerAsset).FIELD(BoxList);
    type.HANDLER(ShowEvents).HANDLER(OpenShop).HANDLER(OpenFriendList).HANDLER(ShowAchievements);
    type.HANDLER(ShowCrossPromo).HANDLER(ShowIslandInfo).HANDLER(EnterCampClicked).HANDLER(ShowGachaCardOverview);
    type.HANDLER(ShowOptionsMenu).HANDLER(ShowProgressTooltip).HANDLER(EXTERN_OnTriggerPremiumBadgeTooltip);
    type.HANDLER(ShowEmergencyCalls).HANDLER(GroupButtonExpandClicked).HANDLER(GroupButtonCollapseClicked);
    type.HANDLER(LimitedOfferClicked);
}

namespace {

/// Seconds of server time for which the survivor tooltip waits for busy profiles.
constexpr double TooltipProfileSeconds = 10;
// Pause between two rounds of profile requests; against the limit of 10 seconds this allows about
// 50 rounds.
constexpr float TooltipRetrySeconds = 0.2f;
// A batch of exactly this many new events is taken as a sign that another page may follow.
constexpr int FullEventPage = 10;

// A missing button counts as 0 and a negative amount is raised to 0, so no button can lower the
// group sum.
int BadgeOf(const Ref<NotificationButton>& button) {
    return button ? std::max(button->Amount(), 0) : 0;
}

void SetBadge(const Ref<NotificationButton>& button, int amount) {
    if (button) {
        button->SetAmount(amount);
    }
}

} // namespace

void IslandHud::WhenCreated() {
    Super::WhenCreated();
    // Both state wrappers are built before the signals are subscribed, because some handlers
    // switch the layout through _HUDState.
    _HUDState = ActivityState<IslandHUDState>(State);
    _GroupButtonState = ActivityState<GroupButtonState>(RightGroupButtonState);
    _GroupButtonState.SetState(GroupButtonState::Collapsed);
    // Each subscription here has its removal in WhenDestroyed. A new one needs both, or the signal
    // would keep calling a HUD that is gone.
    Signal<UncollectedAchievementsEvent>::Event += {this, &IslandHud::OnUncollectedAchievements};
    Signal<IslandStatusChangedSignal>::Event += {this, &IslandHud::OnIslandStatusChanged};
    Signal<ClientIslandEventsAddedEvent>::Event += {this, &IslandHud::OnIslandEventsAdded};
    Signal<PlayerStateChangedEvent>::Event += {this, &IslandHud::OnProfileChanged};
    Signal<UpdateTutorialPermissionsSignal>::Event += {this, &IslandHud::OnTutorialPermissionsChanged};
    // The tooltip texts are loaded once here, so the profile callback only has to localize them.
    _TooltipTitle = _TooltipTitleAsset.Load<LocalizeTextAsset>();
    _TooltipDescription = _TooltipDescriptionAsset.Load<LocalizeTextAsset>();
    _SurvivorsCollectedByPlayer = _SurvivorsCollectedByPlayerAsset.Load<LocalizeTextAsset>();
    _SurvivorsCollectedByOtherPlayer = _SurvivorsCollectedByOtherPlayerAsset.Load<LocalizeTextAsset>();
}

void IslandHud::WhenDestroyed() {
    Super::WhenDestroyed();
    Signal<UncollectedAchievementsEvent>::Event -= {this, &IslandHud::OnUncollectedAchievements};
    Signal<IslandStatusChangedSignal>::Event -= {this, &IslandHud::OnIslandStatusChanged};
    Signal<ClientIslandEventsAddedEvent>::Event -= {this, &IslandHud::OnIslandEventsAdded};
    Signal<PlayerStateChangedEvent>::Event -= {this, &IslandHud::OnProfileChanged};
    Signal<UpdateTutorialPermissionsSignal>::Event -= {this, &IslandHud::OnTutorialPermissionsChanged};
}

void IslandHud::WhenStarted() {
    Super::WhenStarted();
    if (_BonusBoxUi && !GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox) {
        _BonusBoxUi->SetActive(false);
    }
    Globals<IslandDialogsManager>::Create();
    // The state is asked for its amount only if it already exists. Until then the badge shows 0,
    // and OnUncollectedAchievements brings later amounts.
    SetAchievementBadge(AchievementState::IsInstantiated() ? AchievementState::Instance().UncollectedAchievementAmount()
                                                           : 0);
    UpdateEmergencyCallBadge();
    _NeedRetrieveIslandInvites = true;
    _NeedRetrieveFriendInvites = true;
    StartSafeCoroutine(this, ShowKickedPopupLater());
}

// Lets two frames pass after the start before the popup is asked to show itself. Whether it
// appears is decided in ShowIfNeeded.
Routine IslandHud::ShowKickedPopupLater() {
    co_yield NextFrame;
    co_yield NextFrame;
    WasKickedPopup::ShowIfNeeded();
}

void IslandHud::OnShowing() {
    Super::OnShowing();
    TutorialDestroyButtons();
    // The list is kept once it has been filled. TutorialDestroyButtons runs first, so buttons
    // ruled out by a feature toggle are dealt with before the list is gathered.
    if (_Buttons.empty()) {
        CollectButtons();
    }
    _NeedRetrieveIslandInvites = true;
    _NeedRetrieveFriendInvites = true;
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        shop->InitiateNewCardsNotification();
    }
    InitLayout();
    UpdateUI();
    if (_GameProgressUI) {
        _GameProgressUI->UpdateProgressUI();
    }
    // Cleared last, because ChooseLayout still has to see the flag during the InitLayout call
    // above. From the next layout choice on, the archipelago layout is possible again.
    _IsFirstJoiningOfIsland = false;
}

void IslandHud::OnShown() {
    Super::OnShown();
    // While the tutorial hides the HUD, the menu closes itself again as soon as it has been shown.
    if (Tutorial::IsTutorialActive() && Tutorial::HideHUD) {
        CloseMenu();
    }
}

void IslandHud::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    const Ref<ExitGamePopup> exit = ExitGamePopup::Instance();
    // The back key opens the exit popup only when nothing else has a claim on it: no button was
    // clicked in this frame, no GUI element has the focus, and the popup exists but is not on
    // screen yet.
    if (!UIButtonBase::UIButtonClickedThisFrame() && !UIGameUtils::HasGuiFocus() && exit &&
        !exit->GetSceneObject().ActiveInHierarchy()) {
        ExitGamePopup::Show();
    }
}

void IslandHud::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

void IslandHud::TutorialDestroyButtons() {
    // Takes the field itself by reference and clears it, so the null checks elsewhere treat the
    // button as absent. Unlike holdBack, this cannot be undone when the method runs again.
    const auto destroy = [](auto& button) {
        if (button) {
            Destroy(button->GetSceneObject());
            button = nullptr;
        }
    };
    // The tutorial only holds a button back: once it is over, the same HUD shows what a returning player sees.
    const auto holdBack = [](const auto& button, bool isHeldBack) {
        if (button) {
            button->GetSceneObject().SetActive(!isHeldBack);
        }
    };
    const GlobalFeatureToggleConfig& toggles = *GlobalFeatureToggleConfig::Instance();
    const GlobalTutorialConfig& tutorial = *GlobalTutorialConfig::Instance();
    if (!toggles.UseFriends) {
        destroy(_FriendRequestButton);
    }
    // The destroy above may have cleared the field; holdBack then does nothing.
    holdBack(_FriendRequestButton, tutorial.IsPlayerOnTutorialIsland());
    if (!toggles.EmergencyCalls) {
        destroy(_EmergencyCallButton);
    }
    const bool isTutorialActive = Tutorial::IsTutorialActive();
    const int campLevel = PlayerProfile::Client().CampLevel();
    // With an unlock level of 3, for example, a player at camp level 2 does not see the button
    // during the tutorial. At level 3, or once the tutorial is over, it is shown.
    holdBack(_GotToCampButton, isTutorialActive && campLevel < tutorial.CampVisitUnlockCampLevel);
    holdBack(_ShopButton, isTutorialActive && campLevel < tutorial.ShopUnlockCampLevel);
}

void IslandHud::CollectButtons() {
    // Inactive buttons are included, so those hidden by the current layout also get the right
    // interactable state and keep it when a later layout shows them.
    for (const Ref<UIButtonBase>& button : GetSceneObject().GetComponentsInChildren<UIButtonBase>(EInactive::Include)) {
        _Buttons.push_back(button);
    }
}

bool IslandHud::ProgressBarUpdating() const {
    return _ProgressUI && _ProgressUI->OngoingProgressUpdate();
}

void IslandHud::UpdateProgressUI() {
    // This also keeps a bar that failed once from being tried again, since the handler below
    // disables it.
    if (!_ProgressUI || !_ProgressUI->Enabled()) {
        return;
    }
    try {
        _ProgressUI->UpdateProgressUI();
    } catch (const std::exception&) {
        // A bar whose data is missing stays off for the rest of the scene.
        _ProgressUI->SetEnabled(false);
    }
}

// Moves the bar one island ahead of the profile, for an island that is being finished but is not
// counted yet: with 4 finished islands it shows 5. An island the profile already lists as finished
// is skipped so that it does not count twice, and the comparison with the total keeps the number
// from passing the last island.
void IslandHud::StartGameProgressBarAnimation() {
    const PlayerProfile& profile = PlayerProfile::Client();
    const int finished = profile.GetNumberOfFinishedIslands();
    const Ref<IslandConfig> current = Island::Client().Config();
    if (!_GameProgressUI || finished >= PlayerProfile::GetNumberOfIslands() || !current ||
        profile.HasFinishedIsland(current->ConfigId())) {
        return;
    }
    _GameProgressUI->SetFinishedIslandCountManually(finished + 1);
    _GameProgressUI->UpdateProgressUI();
}

// The flag holds until the next call, so later layout changes respect it as well.
void IslandHud::SetShowOnlyCurrencyBar(bool showOnly) {
    _OnlyCurrency = showOnly;
    InitLayout();
}

// The first match wins, so the order of the tests is their priority. An emergency call beats
// everything, and with _OnlyCurrency set the result is OnlyCurrency even when there is no current
// island. The test for a current island comes before those that deal with the kind of island or
// its end.
IslandHud::IslandHUDState IslandHud::ChooseLayout() const {
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    if (archipelago && archipelago->EnteringEmergencyCall) {
        return IslandHUDState::EmergencyCall;
    }
    if (_OnlyCurrency) {
        return IslandHUDState::OnlyCurrency;
    }
    if (!IslandConfig::Current()) {
        return IslandHUDState::IslandLeft;
    }
    if (IslandTutorialManager::IsOnTutorialIsland()) {
        return IslandHUDState::OnTutorialIsland;
    }
    // Just after a change of island the first-join flag skips this case, so the joined or
    // celebration layout is chosen even while the map is in archipelago mode.
    if (archipelago && archipelago->ArchipelagoMode() && !_IsFirstJoiningOfIsland) {
        return IslandHUDState::IslandJoinedArchipelago;
    }
    if (archipelago && archipelago->IsFinishingIsland()) {
        return IslandHUDState::IslandFinishedCelebration;
    }
    return IslandHUDState::IslandJoined;
}

void IslandHud::InitLayout() {
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    // Stores the map's answer alone, without the tutorial's, because WhenUpdated compares this
    // value with the map to notice a change. Mixing in the tutorial would make the two differ for
    // as long as it locks the buttons, and the layout would be redone on each update. Without an
    // archipelago view everything is locked.
    _ButtonsInteractable = archipelago && archipelago->InteractionsAllowed();
    const bool allow = _ButtonsInteractable && IslandTutorialManager::AllowIslandHUDButtons();
    for (const Ref<UIButtonBase>& button : _Buttons) {
        if (button) {
            button->SetInteractable(allow);
        }
    }
    if (_ResourceSpawner) {
        _ResourceSpawner->SetInteractable(allow);
    }
    const bool allowCards = IslandTutorialManager::AllowCardCollectionButton();
    // The card button has a tutorial permission of its own. If the other buttons are locked but
    // cards are allowed, it alone is freed, and the reverse also holds. This comes after the loop
    // so that the general answer does not replace it.
    if (allow != allowCards && _GachaCollectionButton) {
        _GachaCollectionButton->SetInteractable(allowCards);
    }
    _HUDState.SetState(ChooseLayout());
    if (HUDState() == IslandHUDState::IslandLeft) {
        GameEventsUI::CloseMenu();
    }
    // The boxes are refreshed only while their list is on screen; a hidden list is left as it is.
    if (BoxList && BoxList->GetSceneObject().ActiveInHierarchy()) {
        UpdateGachaBoxUI();
    }
    // Comes after SetState, so the feature toggle has the last word over whatever the new layout
    // did to the box.
    if (_BonusBoxUi && !GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox) {
        _BonusBoxUi->SetActive(false);
    }
}

void IslandHud::UpdateUI() {
    const IslandHUDState state = HUDState();
    // The progress bar and the event notification concern the current island, so they are left
    // alone when there is none or when the archipelago is shown.
    if (state != IslandHUDState::IslandLeft && state != IslandHUDState::IslandJoinedArchipelago) {
        UpdateProgressUI();
        if (const Ref<GameEventsUI> events = GameEventsUI::Instance()) {
            events->UpdateNewEventsNotification();
        }
    }
    if (_ShopButton) {
        const Ref<ShopUi> shop = ShopUi::Instance();
        _ShopButton->SetAmount(shop ? shop->HasNewCardsToOffer() : 0);
    }
    SetBadge(_GachaCollectionButton, PlayerProfile::Client().UpgradableGachaCards());
    UpdateFriendBadge();
    UpdateOfferShortestAlive();
    UpdateBossIndicator();
    if (_PremiumModeUi) {
        // Of the layouts ChooseLayout can return, this leaves EmergencyCall, OnlyCurrency,
        // OnTutorialIsland and IslandJoined, where the profile's premium mode decides.
        const bool mapShown = state != IslandHUDState::IslandLeft &&
                              state != IslandHUDState::IslandFinishedCelebration &&
                              state != IslandHUDState::IslandJoinedArchipelago;
        _PremiumModeUi->SetActive(mapShown && PlayerProfile::Client().HasPremiumMode());
    }
    if (_BonusBoxUi && !GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox) {
        _BonusBoxUi->SetActive(false);
    }
}

void IslandHud::UpdateBossIndicator() {
    const auto& eventHordes = Island::Client().EventHordes();
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    if (_BossEventBg) {
        // Only the first event horde decides the picture. Each link of the chain may be null and
        // is tested before the next is read; any gap, like an empty list, gives the camp boss
        // icon.
        const bool onslaught =
            !eventHordes.empty() && eventHordes.front() && eventHordes.front()->IslandHorde &&
            eventHordes.front()->IslandHorde->MissionConfig() &&
            eventHordes.front()->IslandHorde->MissionConfig()->GameMode() == MissionGameMode::Onslaught;
        _BossEventBg->SetSprite(
            (onslaught ? config.OnslaughtBossMissionIcon : config.CampBossMissionIcon).Load<Sprite>());
    }
    if (_BossUi) {
        _BossUi->SetActive(!eventHordes.empty());
    }
}

void IslandHud::SetAchievementBadge(int amount) {
    SetBadge(_AchievementButton, amount);
    UpdateGroupBadge();
}

void IslandHud::UpdateEmergencyCallBadge() {
    if (!_EmergencyCallButton) {
        return;
    }
    _EmergencyCallButton->SetAmount(static_cast<int>(PlayerProfile::Client().EmergencyCalls().size()));
    UpdateGroupBadge();
}

// Both kinds of invite share one badge: 1 island invite and 2 friend invites show 3. Each answer
// calls this again, so the number may rise in two steps.
void IslandHud::UpdateFriendBadge() {
    if (!_FriendRequestButton) {
        return;
    }
    _FriendRequestButton->SetAmount(_IslandInvites + _FriendInvites);
    UpdateGroupBadge();
}

void IslandHud::UpdateNewEventsNotification(int newEvents) {
    SetBadge(_EventsButton, newEvents);
    UpdateGroupBadge();
}

void IslandHud::UpdateGroupBadge() {
    // The amounts are read back from the buttons, so their own badges must be set before this
    // runs. With 2 on friends, 3 on events and no achievement button the sum is 5.
    SetBadge(_RightGroupButton, BadgeOf(_FriendRequestButton) + BadgeOf(_AchievementButton) + BadgeOf(_EventsButton));
}

// Guards the invite callbacks: an answer that arrives while the HUD is inactive is dropped.
// OnShowing raises both request flags again, so the counts are fetched anew.
bool IslandHud::IsUnloaded() const {
    return !GetSceneObject().ActiveInHierarchy();
}

// Called on each update, but sends a request only while its flag is raised. The flag takes over
// the Busy result: a busy call is repeated on the next update, and the first one that is not busy
// ends the series. The counts themselves arrive later through the callbacks.
void IslandHud::RequestFriendRequestNotificationAmount() {
    PlayerProfile& profile = PlayerProfile::Client();
    if (_NeedRetrieveIslandInvites) {
        _NeedRetrieveIslandInvites =
            profile
                .RequestIslandInvitesFromFriends({this,
                                                  [this](const std::vector<Shared<IslandState>>& invites) {
                                                      if (!IsUnloaded()) {
                                                          _IslandInvites = static_cast<int>(invites.size());
                                                          UpdateFriendBadge();
                                                      }
                                                  }})
                .Busy;
    }
    if (_NeedRetrieveFriendInvites) {
        _NeedRetrieveFriendInvites = profile
                                         .RequestRetrieveFriendInvites({this,
                                                                        [this](const std::vector<Friend>& invites) {
                                                                            if (!IsUnloaded()) {
                                                                                _FriendInvites =
                                                                                    static_cast<int>(invites.size());
                                                                                UpdateFriendBadge();
                                                                            }
                                                                        }})
                                         .Busy;
    }
}

void IslandHud::UpdateOfferShortestAlive() {
    _ShortestLivedOfferValidUntil.reset();
    // An offer with time left never has -1 seconds, so its text is rebuilt even if its remaining
    // time equals that of the offer shown before.
    _OfferLastTotalSeconds = -1;
    const Shared<ShopItem> offer = PlayerProfile::Client().GetTimelimitedOfferShortestAlive();
    if (_TimelimitedOfferIndicator) {
        _TimelimitedOfferIndicator->SetActive(offer != nullptr);
    }
    if (offer) {
        _ShortestLivedOfferValidUntil = offer->GetEndDateForLimitedOfferFor(PlayerProfile::Client());
        UpdateOfferTime();
    }
}

void IslandHud::UpdateOfferTime() {
    if (!_ShortestLivedOfferValidUntil) {
        return;
    }
    TimeSpan remaining = *_ShortestLivedOfferValidUntil - Session::ServerTime();
    // The text is rebuilt only when the whole second changes: 90.7 and 90.2 seconds both truncate
    // to 90, so the second call returns early.
    const std::int64_t seconds = Math::TruncateToLong(remaining.TotalSeconds());
    if (seconds == _OfferLastTotalSeconds) {
        return;
    }
    _OfferLastTotalSeconds = seconds;
    // Past the end date the difference is negative; it is raised to zero so that the countdown
    // never shows a negative time.
    if (remaining < TimeSpan()) {
        remaining = TimeSpan();
    }
    _OfferTimeTextString->Clear();
    UIGameUtils::ToStringDynamicDHHMMSS_Localized(remaining, _OfferTimeTextString.get(), true);
    if (_TimelimitedOfferTimeText) {
        _TimelimitedOfferTimeText->SetStringBuilder(_OfferTimeTextString);
    }
}

void IslandHud::WhenUpdated() {
    Super::WhenUpdated();
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    if (!archipelago) {
        return;
    }
    // The map's lock is polled here. InitLayout stores the new value, so this block runs once for
    // each change and not on each update.
    if (archipelago->InteractionsAllowed() != _ButtonsInteractable) {
        InitLayout();
        UpdateUI();
    }
    RequestFriendRequestNotificationAmount();
    const IslandHUDState state = HUDState();
    if (state == IslandHUDState::IslandJoined || state == IslandHUDState::IslandJoinedArchipelago ||
        state == IslandHUDState::OnTutorialIsland) {
        if (const Ref<ShopUi> shop = ShopUi::Instance()) {
            shop->CheckForAvailableInstantOpenGachaBoxes();
        }
    }
    // When the end date has passed, the profile is asked for the next offer. If there is none, the
    // date stays reset and UpdateOfferTime returns at once from then on.
    if (_ShortestLivedOfferValidUntil && *_ShortestLivedOfferValidUntil < Session::ServerTime()) {
        UpdateOfferShortestAlive();
    } else {
        UpdateOfferTime();
    }
}

void IslandHud::OnUncollectedAchievements(const UncollectedAchievementsEvent& event) {
    SetAchievementBadge(event.Amount);
}

// Refreshes amounts and badges but leaves the layout as it is. The emergency call badge needs its
// own call because UpdateUI does not touch it.
void IslandHud::OnProfileChanged(const PlayerStateChangedEvent&) {
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        shop->InitiateNewCardsNotification();
    }
    UpdateEmergencyCallBadge();
    UpdateUI();
    if (BoxList && BoxList->GetSceneObject().ActiveInHierarchy()) {
        UpdateGachaBoxUI();
    }
}

void IslandHud::OnIslandStatusChanged(const IslandStatusChangedSignal&) {
    // Must be set before InitLayout, which reads it through ChooseLayout. It stays raised until
    // the next OnShowing.
    _IsFirstJoiningOfIsland = true;
    TutorialDestroyButtons();
    InitLayout();
    UpdateUI();
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        shop->ShowNewCardsAvailableNotification(0);
    }
}

void IslandHud::OnTutorialPermissionsChanged(const UpdateTutorialPermissionsSignal&) {
    // A hidden HUD can skip this, as OnShowing runs InitLayout anyway.
    if (ShowingOrShown()) {
        InitLayout();
    }
}

void IslandHud::OnIslandEventsAdded(const ClientIslandEventsAddedEvent& event) {
    const Ref<GameEventsUI> events = GameEventsUI::Instance();
    if (!events) {
        return;
    }
    events->UpdateNewEventsNotification();
    // Fetches further pages one after another. If page 1 brings 10 new events and
    // LastEventPageRetrieved is 2 or more, page 2 is requested, and its answer comes back here. A
    // page with only 9 new events ends the chain.
    if (event.NewEventsCount == FullEventPage && event.Page < Island::Client().LastEventPageRetrieved()) {
        Island::Client().RequestIslandEvents(event.Page + 1);
    }
}

void IslandHud::ShowEvents() {
    // Closing comes first, so that it cannot catch the events panel opened on the next line.
    UIManager::CloseAll(true, true, true);
    GameEventsUI::Show(Island::Client().GetAllEvents());
}

void IslandHud::OpenShop() {
    ShopUi::Show(ShopUiModel(ShopCategory::None));
}

void IslandHud::OpenFriendList() {
    // Passes on the counts already fetched for the badge, friend invites before island invites.
    FriendsListMenu::Show(FriendsListMenu::Model(FriendsListMenu::ETab::Friends, _FriendInvites, _IslandInvites));
}

void IslandHud::ShowAchievements() {
    AchievementsMenu::Show();
}

void IslandHud::ShowCrossPromo() {
    CrossPromotionPopup::Show();
}

// Off every island there is none to show: the panel would look for an island without a config and fail.
void IslandHud::ShowIslandInfo() {
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    const Ref<IslandVisual> current = IslandVisual::Current();
    if (archipelago && archipelago->InteractionsAllowed() && current) {
        IslandInfo::Show(IslandInfo::Model(current, nullptr));
    }
}

void IslandHud::EnterCampClicked() {
    if (const Ref<MetaGameMain> main = MetaGameMain::Instance()) {
        main->EnterCamp();
    }
}

void IslandHud::ShowGachaCardOverview() {
    GachaCardOverview::Show();
}

void IslandHud::ShowOptionsMenu() {
    OptionsMenu::Show();
}

void IslandHud::ShowProgressTooltip() {
    // With camp levels on, the level screen opens with the current level for both of its
    // arguments. Otherwise the survivor tooltip is prepared, which needs the button: the profile
    // callback reads its position without a check of its own.
    if (PlayerProfile::ShowCampLevels()) {
        const int level = PlayerProfile::Client().CampLevel();
        NewCampLevelScreen::Show(NewCampLevelScreen::Model(level, level));
    } else if (_ProgressBarTooltipButton) {
        StartSafeCoroutine(this, RefreshProgressTooltip());
    }
}

void IslandHud::EXTERN_OnTriggerPremiumBadgeTooltip() {}

void IslandHud::ShowEmergencyCalls() {
    EmergencyCallsMenu::Show();
}

void IslandHud::GroupButtonExpandClicked() {
    _GroupButtonState.SetState(GroupButtonState::Expanded);
}

void IslandHud::GroupButtonCollapseClicked() {
    _GroupButtonState.SetState(GroupButtonState::Collapsed);
}

void IslandHud::LimitedOfferClicked() {
    // The offer is looked up again on the click, since the one on display may have run out.
    // Without an offer the shop opens with no category chosen.
    const Shared<ShopItem> offer = PlayerProfile::Client().GetTimelimitedOfferShortestAlive();
    ShopUi::Show(offer ? ShopUiModel(*offer, nullptr) : ShopUiModel(ShopCategory::None));
}

// Only asks for the profiles of the camps' players; the tooltip itself is built in
// OnGetPublicProfileForProgressTooltip. The first round always runs, whatever the time limit.
Routine IslandHud::RefreshProgressTooltip() {
    const DateTime start = Session::ServerTime();
    bool needMore = false;
    do {
        // This is a copy, so the loop stays valid even if the island's own list of camps changes
        // during the requests.
        const std::vector<Shared<IslandPlayerCamp>> camps = Island::Client().PlayerCamps();
        for (const Shared<IslandPlayerCamp>& camp : camps) {
            if (camp && PublicPlayerProfilesCollection::GetCachedOrRequestProfile(
                            camp->PlayerId, {this, &IslandHud::OnGetPublicProfileForProgressTooltip})
                            .Busy) {
                needMore = true;
            }
        }
        co_yield Seconds(TooltipRetrySeconds);
    } while (needMore && (Session::ServerTime() - start).TotalSeconds() < TooltipProfileSeconds);
    co_yield NextFrame;
}

// Builds the whole text anew for each profile that arrives. The profile passed in is not read:
// names and counts come from the camp views on the map, so a camp without a view gets no line.
void IslandHud::OnGetPublicProfileForProgressTooltip(const PublicPlayerProfile&) {
    const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance();
    if (!tooltip || !Island::Client().IsValid() || !_SurvivorsCollectedByPlayer) {
        return;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const Shared<InventoryItem> own =
        profile.FindInventoryItem(Ref<BaseGameItemConfig>(MetaGameGlobalConfig::Instance()->Currencies.Survivors));
    Dbg::Verify(own, "No Survivors in player profile");
    std::string text = Format(Localize(_SurvivorsCollectedByPlayer) + "\n", own->Amount());
    const Ref<IslandVisual> visual = IslandVisual::Current();
    for (const Shared<IslandPlayerCamp>& camp : Island::Client().PlayerCamps()) {
        const Ref<IslandPlayerCampView> view =
            visual && camp ? visual->FindVisualObject<IslandPlayerCampView>(camp->ObjectID) : nullptr;
        // The player's own survivors already stand in the first line, so the own camp is left out
        // here.
        if (view && camp->PlayerId != profile.Id()) {
            // A negative count is shown as a dash, while 0 is still printed as a number.
            const std::string count = view->SurvivorCount < 0 ? "-" : ToText(view->SurvivorCount);
            text += Format(Localize(_SurvivorsCollectedByOtherPlayer) + "\n", view->PlayerName, count);
        }
    }
    const bool active = tooltip->ShowingOrShown();
    // The tooltip is shared with the rest of the UI. If it is open for another object by now, a
    // late answer must not replace its content.
    if (active && tooltip->GetReferencedObject() != Ref<Object>(_ProgressBarTooltipButton)) {
        return;
    }
    const Ref<Canvas> canvas = GetCanvas();
    // Without a canvas or its camera the tooltip is placed at the zero vector.
    const Vector3 position = canvas && canvas->WorldCamera()
                                 ? canvas->WorldCamera()->WorldToScreenPoint(_ProgressBarTooltipButton->Position())
                                 : Vector3();
    TooltipData data{.SpawnerCanvas = canvas,
                     .Title = Localize(_TooltipTitle),
                     .Desc = Format("{0}\n\n{1}", Localize(_TooltipDescription), text),
                     .Position = position,
                     .BGHandler = true,
                     .RefObject = _ProgressBarTooltipButton,
                     .CloseOnRelease = true};
    // A tooltip already open for this button is refilled in place, so its text grows more complete
    // as profiles arrive; otherwise it is opened.
    if (active) {
        tooltip->SetUI(std::move(data));
    } else {
        DefaultTooltip::Show(std::move(data));
    }
}

} // namespace Vantreel
