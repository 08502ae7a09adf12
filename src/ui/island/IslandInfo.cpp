/*
 * Runs the panel that opens for one island on the archipelago map and lets the player join, leave
 * or look for another. OnShowing picks the path: reserve a given island, search for one, create
 * one, or show the player's own. The server's answer comes back through FindReserveResponse, which
 * stores the state in _Model and sets the layout that the buttons then act on. A reservation is
 * held while the panel is open, so Close gives it back before the menu hides. Requests that cannot
 * start yet are kept as flags, which WhenUpdated sends later. The camera is moved beside the
 * island on showing and taken back on hiding.
 */
#include "ui/island/IslandInfo.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "network/session/SessionSignals.h"
#include "ui/island/IslandHud.h"
#include "ui/island/LeaveIslandUI.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"
#include "ui/shop/cards/GachaItemCardPreviewIslandElement.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/popups/CrossPromotionPopup.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {

// The handlers are registered by name and not called directly in this source, so a search for
// callers finds nothing although the buttons depend on them.
REFLECT(IslandInfo, type) {
    type.FIELD(Title).FIELD(Desc).FIELD(IslandStartResourceList).FIELD(Objective).FIELD(RewardList).FIELD(JoinButton);
    type.FIELD(LeaveButton).FIELD(RestartButton).FIELD(CloseButton).FIELD(DisabledRestartButton);
    type.FIELD(SurvivorProgress).FIELD(DifficultyList).FIELD(State).FIELD(_SelectedDifficulty).FIELD(TweenTarget);
    type.HANDLER(JoinButtonPressed).HANDLER(CloseButtonPressed).HANDLER(RestartButtonPressed);
    type.HANDLER(LeaveButtonPressed);
}

namespace {

/// Frames between a lone island's join and the panel's closing.
constexpr int LoneJoinCloseFrames = 32;
/// World units the camera's ground point may stray from the island, and from where the panel put it, before the panel
/// closes.
constexpr float CloseDistance = 50;
constexpr float SlideSeconds = 0.25f;

// Null while the map's camera is not the main one. WhenUpdated relies on that: behind a menu that
// has switched the camera off, the distance check is skipped and the panel stays open.
Ref<IslandCamera> MapCamera() {
    const Ref<Camera> main = Camera::Main();
    return main ? main->GetComponent<IslandCamera>() : nullptr;
}

/// The archipelago view's camera, also while a menu over the map stops it drawing: a menu that shows a blurred picture
/// of the map switches the map's camera off until it has closed, so that none is the main camera then. The friends
/// list is still closing when Visit on an invitation opens the panel.
Ref<IslandCamera> ArchipelagoCamera() {
    const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
    return map ? map->IslandCamera() : nullptr;
}

void CloseAllButRoot() {
    UIManager::CloseAll(true, false, false);
}

} // namespace

// The two subscriptions hold this object, so WhenDestroyed has to remove the same pairs; otherwise
// a later signal would reach a destroyed panel.
void IslandInfo::WhenCreated() {
    Super::WhenCreated();
    _ShouldClose = false;
    _State = ActivityState<UIStates>(State);
    Signal<IslandObjectSelectionChangedSignal>::Event += {this, &IslandInfo::OnSelectionChanged};
    Signal<RequestBusyChangedSignal>::Event += {this, &IslandInfo::OnBusyChanged};
}

void IslandInfo::WhenDestroyed() {
    Super::WhenDestroyed();
    Signal<IslandObjectSelectionChangedSignal>::Event -= {this, &IslandInfo::OnSelectionChanged};
    Signal<RequestBusyChangedSignal>::Event -= {this, &IslandInfo::OnBusyChanged};
}

// Empty without a visual or without its config. The requests and their checks both take the id
// from here, so they always ask about the same island type.
std::string IslandInfo::ConfigId() const {
    const Ref<IslandConfig> config = _Model.Visual ? _Model.Visual->IslandConfig() : nullptr;
    return config ? config->ConfigId() : std::string();
}

// This and the four checks below read only the Busy part of the answer, so false means that no
// such request is in the way, not that the request would be allowed.
bool IslandInfo::ClearReservationPending() const {
    return Island::Client().CheckIfCanClearCurrentReservation(Island::Client().ReservedIslandId()).Busy;
}

bool IslandInfo::FindAndReservePending() const {
    return Island::Client().CheckIfCanFindAndReserve(ConfigId(), _ExcludeIds).Busy;
}

bool IslandInfo::ReserveForIslandPending() const {
    return Island::Client().CheckIfCanReserveForIsland(_Model.State ? _Model.State->IslandId : std::string()).Busy;
}

bool IslandInfo::CreateAndJoinPending() const {
    return Island::Client().CheckIfCanCreateAndJoinIsland(ConfigId()).Busy;
}

bool IslandInfo::JoinByIdPending() const {
    return Island::Client().CheckIfCanRequestJoinByIslandId(Island::Client().ReservedIslandId()).Busy;
}

// Close returns without effect while this is true, and UpdateBusyLooks shows the same condition on
// the close button.
bool IslandInfo::RequestPending() const {
    return JoinByIdPending() || CreateAndJoinPending() || FindAndReservePending() || ClearReservationPending();
}

void IslandInfo::SetLayout(UIStates state) {
    // The binding is applied again even for the layout it has.
    _State.SetState(UIStates::Invalid);
    _State.SetState(state);
}

// Each button looks busy for the requests it can lead to: join for joining or creating, restart
// for clearing or searching.
void IslandInfo::UpdateBusyLooks() {
    if (JoinButton) {
        JoinButton->SetIsBusy(JoinByIdPending() || CreateAndJoinPending());
    }
    if (RestartButton) {
        RestartButton->SetIsBusy(ClearReservationPending() || FindAndReservePending());
    }
    if (CloseButton) {
        CloseButton->SetIsBusy(RequestPending());
    }
}

// The signal is only a prompt: the busy states are asked for again, and a hidden panel skips this
// because OnShowing refreshes the looks itself.
void IslandInfo::OnBusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown()) {
        UpdateBusyLooks();
    }
}

// Selecting something else on the map closes the panel. A cleared selection does not, and a panel
// that is already hiding is left alone so that the close is not started twice.
void IslandInfo::OnSelectionChanged(const IslandObjectSelectionChangedSignal& signal) {
    if (signal.Selection && Visibility() != EMenuVisibility::Hidden && Visibility() != EMenuVisibility::Hiding) {
        Close();
    }
}

bool IslandInfo::IsShowing(Ref<IslandVisual> visual) const {
    return ShowingOrShown() && _Model.Visual == visual;
}

// Fills the texts and lists first, then takes one of four paths. A given state reserves exactly
// that island; without one, a player who has no island searches or creates; a player whose island
// has this config sees its info; anyone on a different island gets a join or leave layout,
// depending on the feature toggle.
void IslandInfo::OnShowing(const Model& passed) {
    // Coming back from behind another menu, the panel goes on with the model it had, which
    // includes a state and invitations gathered since it was opened.
    const Model model = TransitionDetails() == EMenuTransitionDetails::RestoringFromBackground ? _Model : passed;
    Super::OnShowing(model);
    // Left over from an earlier showing, these flags would close the new one at once or send a
    // request for it that nobody asked for.
    _ShouldClose = false;
    _NeedRequestFindAndReserve = false;
    _NeedRequestReserveForIsland = false;
    if (const Ref<IslandHud> hud = IslandHud::Instance()) {
        hud->SetShowOnlyCurrencyBar(true);
    }
    _Model = model;
    if (_Model.Visual) {
        _Model.Visual->UpdateUI();
    }
    const Ref<IslandConfig> config = _Model.Visual ? _Model.Visual->IslandConfig() : nullptr;
    if (config) {
        // An island without a localized name keeps the text the title already has.
        if (Title && !Localize(config->IslandName).empty()) {
            Title->SetText(Localize(config->IslandName));
        }
        if (Desc) {
            Desc->SetText(Localize(config->Description));
        }
        if (Objective) {
            Objective->SetText(Localize(GlobalLocalizationConfigs::Instance()->IslandJoinInfo_GoalFormat,
                                        config->RescueSurvivorsGoal));
        }
        std::vector<GachaItemCardPreviewIslandModel> cards;
        GetCurrentItemsToFind(config, cards, GetCanvas(), true);
        if (RewardList) {
            RewardList->Show(cards);
        }
        RetrieveIslandStartResources(*config);
    }
    UpdateBusyLooks();
    Island& island = Island::Client();
    if (_Model.State) {
        SetLayout(UIStates::WaitForResponse);
        if (ReserveForIslandPending()) {
            // The same kind of request is still running, so WhenUpdated sends this one when that
            // has finished. The layout already shows the wait.
            _NeedRequestReserveForIsland = true;
        } else {
            SendReserveForIsland();
        }
    } else if (!island.Config()) {
        // A new search starts with no exclusions. Pressing restart does not pass through here, so
        // the islands already offered stay excluded during one showing.
        _ExcludeIds.clear();
        SetLayout(UIStates::WaitForResponse);
        if (FindAndReservePending()) {
            _NeedRequestFindAndReserve = true;
        } else if (GlobalFeatureToggleConfig::Instance()->EnableLonelyIsland) {
            SendCreateAndJoin();
        } else {
            SendFindAndReserve();
        }
    } else if (config && island.Config()->ConfigId() == config->ConfigId()) {
        SetProgressText(*config, PlayerProfile::Client().IslandGoalProgress());
        if (DifficultyList) {
            DifficultyList->Show(std::vector<IslandInfoDifficultyListElement::Model>{
                {.Difficulty = _SelectedDifficulty, .Activity = IslandDifficultyActivity::Selected}});
        }
        SetLayout(UIStates::Info);
        // Set at every showing, so that leaving the tutorial island does not keep the button locked.
        if (LeaveButton) {
            LeaveButton->SetInteractable(!GlobalTutorialConfig::Instance()->IsTutorialIsland(config));
        }
        if (_Model.Visual) {
            // The reservations are passed by address, so they need a named local that lives until
            // the call returns.
            auto reservations = island.Reservations();
            _Model.Visual->VisualizeCampsWithIsland(&island.PlayerCamps(), true, true, &reservations);
        }
    } else {
        SetLayout(GlobalFeatureToggleConfig::Instance()->UseJoinWithoutLeave ? UIStates::CanJoinResponse
                                                                             : UIStates::LeaveInfo);
    }
}

// The error handler passes false, so Retry in the popup repeats the search and not a reservation
// for a certain island.
void IslandInfo::SendFindAndReserve() {
    Island::Client().FindAndReserve(
        ConfigId(), _ExcludeIds, {this, &IslandInfo::FindReserveResponse},
        {this, [this](const Shared<ErrorResponse>& error) { ShowReservationError(error, false); }});
}

// The state can be missing when a deferred or repeated request gets here, and without it there is
// no island id to ask for.
void IslandInfo::SendReserveForIsland() {
    if (!_Model.State) {
        return;
    }
    Island::Client().ReserveForIsland(
        _Model.State->IslandId, {this, &IslandInfo::FindReserveResponse},
        {this, [this](const Shared<ErrorResponse>& error) { ShowReservationError(error, true); }});
}

// The success path waits some frames before it ends the panel, while a failure turns the waiting
// layout into one with a join button and a disabled restart button.
void IslandInfo::SendCreateAndJoin() {
    Island::Client().CreateAndJoinIsland(
        ConfigId(), {this, [this] { CoroutineManager::StartSafeCoroutine(JoinAfterFrames(this)); }},
        // Without this the panel would wait on a request that has failed, and offer no join.
        {this,
         [this](const Shared<ErrorResponse>&) {
             SetLayout(UIStates::CanJoinResponse);
             if (RestartButton) {
                 RestartButton->GetSceneObject().SetActive(false);
             }
             if (DisabledRestartButton) {
                 DisabledRestartButton->GetSceneObject().SetActive(true);
             }
         }},
        true);
}

// The panel comes in as a Ref and is tested after the wait, because it may be destroyed during
// those frames and the routine must not touch it then.
Routine IslandInfo::JoinAfterFrames(Ref<IslandInfo> panel) {
    for (int frame = 0; frame < LoneJoinCloseFrames; ++frame) {
        co_yield NextFrame;
    }
    if (panel) {
        panel->OnJoinSuccess();
    }
}

// Takes the answer of both reservation requests, and is also called with the stored state to show
// a reservation again. A null state is valid: the player then gets no camps, a progress of zero
// and a disabled restart button.
void IslandInfo::FindReserveResponse(const Shared<IslandState>& state) {
    _Model.State = state;
    const std::vector<Shared<IslandPlayerCamp>>* camps = nullptr;
    float progress = 0;
    if (state) {
        // Showing a kept reservation again brings the same id a second time, so it is added only
        // when it is new.
        if (std::ranges::find(_ExcludeIds, state->IslandId) == _ExcludeIds.end()) {
            _ExcludeIds.push_back(state->IslandId);
        }
        // The state may come without a resolved config; it is then loaded by the id the state
        // carries.
        Ref<IslandConfig> config = state->Config;
        if (!config) {
            config = ContentManager::Load<IslandConfig>(ContentManager::ToPath(state->ConfigId));
        }
        // A single-player goal counts the player's own progress from the profile. Any other goal,
        // or an unknown config, uses the progress of the island itself.
        progress = config && config->GoalType == IslandConfig::EGoalType::SinglePlayer
                       ? PlayerProfile::Client().IslandGoalProgress()
                       : state->Progress;
        camps = &state->PlayerCamps;
    }
    // Reads _Model.State to choose between the restart buttons, so the state has to be stored
    // before this.
    ShowReservedLayout();
    if (_Model.Visual && _Model.Visual->IslandConfig()) {
        SetProgressText(*_Model.Visual->IslandConfig(), progress);
    }
    if (DifficultyList) {
        std::vector<IslandInfoDifficultyListElement::Model> entries;
        // The selected difficulty is marked and the other two appear locked, so this list shows a
        // choice but does not offer one.
        for (const IslandDifficulty difficulty :
             {IslandDifficulty::Easy, IslandDifficulty::Normal, IslandDifficulty::Hard}) {
            entries.push_back({.Difficulty = difficulty,
                               .Activity = difficulty == _SelectedDifficulty ? IslandDifficultyActivity::Selected
                                                                             : IslandDifficultyActivity::Locked});
        }
        DifficultyList->Show(entries);
    }
    if (_Model.Visual) {
        _Model.Visual->VisualizeCampsWithIsland(camps, true, !Island::Client().Config(),
                                                state ? &state->Reservations : nullptr);
    }
}

// A player who already belongs to an island is told to leave first, even with a reservation. Of
// the two restart buttons exactly one is active: the working one with a state, the disabled one
// without.
void IslandInfo::ShowReservedLayout() {
    SetLayout(Island::Client().Config() ? UIStates::LeaveInfo : UIStates::CanJoinResponse);
    if (RestartButton) {
        RestartButton->GetSceneObject().SetActive(_Model.State != nullptr);
    }
    if (DisabledRestartButton) {
        DisabledRestartButton->GetSceneObject().SetActive(_Model.State == nullptr);
    }
}

void IslandInfo::SetProgressText(const IslandConfig& config, float progress) {
    if (SurvivorProgress) {
        SurvivorProgress->SetText(Format("{0}/{1}",
                                         Math::FloorToInt(static_cast<double>(config.RescueSurvivorsGoal) * progress),
                                         config.RescueSurvivorsGoal));
    }
}

// Builds a list with a single entry, the metal the island starts with.
void IslandInfo::RetrieveIslandStartResources(const IslandConfig& config) {
    if (!IslandStartResourceList) {
        return;
    }
    GameItemReward metal;
    metal.ItemConfig = ItemConfigLink(MetaGameGlobalConfig::Instance()->Currencies.Metal);
    metal.Amount = config.StartAmountMetal;
    IslandStartResourceList->Show(std::vector<RewardListElement::Model>{
        RewardListElement::Model::From(metal, config.StartAmountMetal, {}, {}, nullptr, true, 0)});
}

// Appends the gacha cards from the profile's inventory that unlock at this island's index, locked
// ones included. An island with no index leaves the list as it was and logs an error.
void IslandInfo::GetCurrentItemsToFind(Ref<IslandConfig> config, std::vector<GachaItemCardPreviewIslandModel>& list,
                                       Ref<Canvas> canvas, bool forceTooltipAlignment) const {
    const int islandIndex = Island::GetIslandIndex(config);
    if (islandIndex == -1) {
        Dbg::Error("Invalid island index");
        return;
    }
    for (const Shared<InventoryItem>& item : PlayerProfile::Client().InventoryItems()) {
        if (item && item->IsGachaCard() && item->getUnlockIslandIndex() == islandIndex) {
            // The description comes from the default level and stays empty when the item has none.
            const Shared<ItemLevelData> level = item->Config()->Default();
            list.emplace_back(item->Config(), !item->IsLocked(), item->Name(),
                              level ? Localize(level->Desc) : std::string(), canvas, forceTooltipAlignment);
        }
    }
    std::ranges::stable_sort(list,
                             [](const GachaItemCardPreviewIslandModel& a, const GachaItemCardPreviewIslandModel& b) {
                                 // Cards are ordered by rarity, then by type, then by config id.
                                 // The id settles ties, so the order does not depend on the order
                                 // of the inventory.
                                 const auto key = [](const GachaItemCardPreviewIslandModel& card) {
                                     return std::tuple(ToInt(card.ItemConfig->RarityType), ToInt(card.ItemConfig->Type),
                                                       BaseGameItemConfig::IdOf(card.ItemConfig).Id());
                                 };
                                 return key(a) < key(b);
                             });
}

void IslandInfo::WhenUpdated() {
    Super::WhenUpdated();
    if (!ShowingOrShown()) {
        return;
    }
    // Only a fully shown panel is checked. While it is still showing, the camera is on its way to
    // the island and could be far from both points.
    if (Visibility() == EMenuVisibility::Shown) {
        const Ref<IslandCamera> camera = MapCamera();
        const Ref<IslandConfig> config = _Model.Visual ? _Model.Visual->IslandConfig() : nullptr;
        // The point beside the panel lies further from the island the wider the screen is, and over open sea the
        // camera drifts from it back to the island: the player has looked elsewhere only once far from both.
        const Vector3 ground = camera ? camera->GroundPos() : Vector3();
        // If the panel's point is 60 units from the island, a camera resting there is too far from
        // the island but 0 from the point, so the panel stays. At 120 units from the island and 60
        // from the point it closes. Without a stored point, the distance to the island decides
        // alone.
        if (camera && config && Vector3::Distance(ground, config->Position) > CloseDistance &&
            (!_CameraTarget || Vector3::Distance(ground, *_CameraTarget) > CloseDistance)) {
            // The player has looked elsewhere, and the camera stays there.
            _CameraBefore.reset();
            Close();
        }
    }
    // The flag is cleared before sending, so one deferral leads to one request. The same applies
    // to the reservation below.
    if (_NeedRequestFindAndReserve && !FindAndReservePending()) {
        _NeedRequestFindAndReserve = false;
        SendFindAndReserve();
    }
    if (_NeedRequestReserveForIsland && !ReserveForIslandPending()) {
        _NeedRequestReserveForIsland = false;
        SendReserveForIsland();
    }
}

void IslandInfo::RemoveCampVisualisation() const {
    if (_Model.Visual) {
        _Model.Visual->RemoveCampVisualization();
    }
}

// Joins the reserved island if there is a state. Without one it creates an island, and a player
// who is on another island must first agree to leave it in a popup.
void IslandInfo::JoinButtonPressed() {
    // The button still stands while the panel slides out, its reservation already given up, also when the panel is
    // to be opened again next.
    if (Visibility() != EMenuVisibility::Showing && Visibility() != EMenuVisibility::Shown) {
        return;
    }
    RemoveCampVisualisation();
    Island& island = Island::Client();
    if (_Model.State) {
        // The join uses the id that Island holds as reserved, not the one in the model, so an
        // empty id means there is no reservation to redeem.
        if (island.ReservedIslandId().empty()) {
            Dbg::Error("Cannot join, because ReservedIslandId has not been set.");
            return;
        }
        island.RequestJoinByIslandId(island.ReservedIslandId(), {this, &IslandInfo::OnJoinSuccess});
        return;
    }
    if (island.IsValid()) {
        const InitialLocaConfig& texts = *InitialLocaConfig::Instance();
        GeneralPopup::Model popup;
        popup.Title = Localize(GlobalLocalizationConfigs::Instance()->LeaveIslandHeader,
                               island.Config() ? Localize(island.Config()->IslandName) : std::string());
        popup.Message = Localize(GlobalLocalizationConfigs::Instance()->JoinDifferentIslandWarning);
        popup.ButtonAText = Localize(texts.Ok);
        popup.ButtonBText = Localize(texts.Cancel);
        popup.OnButtonA = {this, [this] {
                               // Creating starts only from the callback of the leave request,
                               // because the player must be off the old island first. Cancel
                               // closes the popup and changes nothing.
                               Island::Client().RequestLeave({this, [this] {
                                                                  SendCreateAndJoinAfterLeaving();
                                                                  GeneralPopup::CloseMenu();
                                                              }});
                           }};
        popup.OnButtonB = {this, [] { GeneralPopup::CloseMenu(); }};
        GeneralPopup::Show(std::move(popup));
        return;
    }
    island.CreateAndJoinIsland(ConfigId(), {this, &IslandInfo::OnJoinSuccess}, {}, true);
}

void IslandInfo::SendCreateAndJoinAfterLeaving() {
    Island::Client().CreateAndJoinIsland(ConfigId(), {this, &IslandInfo::OnJoinSuccess}, {}, true);
}

// The common end of every join. It resets the session data, updates the map, sends the invitations
// that were collected beforehand and closes the panel.
void IslandInfo::OnJoinSuccess() {
    // With nothing remembered, TakeCameraBack leaves the camera at the joined island.
    _CameraBefore.reset();
    MetaGameMain::ClearSessionData();
    CrossPromotionPopup::ResetBattles();
    if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
        archipelago->ForceUpdate();
    }
    if (_Model.InviteFriendsAfterJoining && !_Model.InviteFriendsAfterJoining->empty()) {
        // Friends picked before the join could not be invited without an island, so the whole list
        // goes out now.
        PlayerProfile::Client().RequestInviteFriendsToIsland(*_Model.InviteFriendsAfterJoining);
    }
    Close();
    // Close returns early while a request is pending. If the panel is still showing at that
    // moment, this flag makes OnShown try again.
    _ShouldClose = true;
}

// Gives up the current reservation and searches only after that has succeeded. The ids seen so far
// are sent along as exclusions, so the search does not offer the same island again.
void IslandInfo::RestartButtonPressed() {
    RemoveCampVisualisation();
    SetLayout(UIStates::WaitForResponse);
    Island::Client().ClearCurrentReservation(
        {this, &IslandInfo::SendFindAndReserve},
        // A failed clearing leaves the reservation held: show it again.
        {this, [this](const Shared<ErrorResponse>&) { FindReserveResponse(_Model.State); }});
}

// The popup gets the time at which leaving is possible again: the last leave plus the cooldown,
// shortened by the server's game speed. A cooldown of 12 hours at speed 4 ends 3 hours after the
// last leave.
void IslandInfo::LeaveButtonPressed() {
    const Ref<IslandConfig> config = Island::Client().Config();
    const MetaGameGlobalConfig& global = *MetaGameGlobalConfig::Instance();
    LeaveIslandUI::Show(
        LeaveIslandUI::Model(config ? Localize(config->IslandName) : std::string(),
                             PlayerProfile::Client().LastIslandLeaveTimestamp().AddHours(
                                 global.IslandLeaveCooldownHours / MetaGameGlobalConfig::ServerGameSpeed),
                             false));
}

void IslandInfo::CloseButtonPressed() {
    Close();
}

// Hides the menu without looking at the reservation. Close uses it as the last step, also as the
// callback of the clearing request.
void IslandInfo::CloseBase() {
    Super::Close();
}

// Does not always close at once: a pending request makes it do nothing, a panel that is still
// showing puts it off, and a held reservation delays it until the server has answered.
void IslandInfo::Close() {
    if (RequestPending()) {
        return;
    }
    // A menu that is still showing takes no close: clearing the reservation now would leave the panel open with a join
    // that cannot join. It closes once it is shown.
    if (Visibility() == EMenuVisibility::Showing) {
        _ShouldClose = true;
        return;
    }
    Island& island = Island::Client();
    if (island.ReservedIslandId().empty()) {
        CloseBase();
        return;
    }
    // Both outcomes end in CloseBase, so a failed clearing cannot keep the player inside the
    // panel.
    island.ClearCurrentReservation({this, &IslandInfo::CloseBase},
                                   {this, [this](const Shared<ErrorResponse>&) { CloseBase(); }});
}

// Undoes what OnShowing did to its surroundings: the HUD gets its full layout back, the camps
// shown for a preview go, and the camera returns.
void IslandInfo::OnHiding() {
    Super::OnHiding();
    if (_Model.Visual) {
        _Model.Visual->UpdateUI();
        _Model.Visual->RemoveCampVisualization();
    }
    if (const Ref<IslandHud> hud = IslandHud::Instance()) {
        hud->SetShowOnlyCurrencyBar(false);
    }
    TakeCameraBack();
}

void IslandInfo::TakeCameraBack() {
    // A menu over the panel hides it only until it closes: where the camera was stays where the panel's close takes it.
    const std::optional<CameraBefore> before = TransitionDetails() == EMenuTransitionDetails::SuspendingToBackground
                                                   ? _CameraBefore
                                                   : std::exchange(_CameraBefore, std::nullopt);
    const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
    // The camera goes back only if the player's island is the same as when the position was
    // recorded. After a join or a leave the old view no longer fits.
    if (before && map && before->IslandId == Island::Client().IslandId()) {
        map->MoveCameraToPosition(before->GroundPos, before->Zoom, _CameraMoveTime);
    }
}

// Shows the error with Retry and Cancel. Retry repeats the reservation for the given island, or a
// search if that was the failed request or the state is gone; Cancel closes the menus down to the
// root.
void IslandInfo::ShowReservationError(const Shared<ErrorResponse>& error, bool reserveForIsland) {
    NetworkErrorPopup::Model popup = NetworkErrorPopup::Model::From(ErrorResult<BackendErrorCode>(error));
    popup.DialogType = ENetworkDialogType::Custom;
    popup.ButtonAText = Localize(InitialLocaConfig::Instance()->Retry);
    popup.ButtonBText = Localize(InitialLocaConfig::Instance()->Cancel);
    popup.OnButtonA = {this, [this, reserveForIsland] {
                           if (reserveForIsland && _Model.State) {
                               SendReserveForIsland();
                           } else {
                               SendFindAndReserve();
                           }
                           NetworkErrorPopup::CloseMenu();
                       }};
    popup.OnButtonB = {this, [] { CloseAllButRoot(); }};
    NetworkErrorPopup::Show(std::move(popup));
    // Set on the shared error object, so that other holders of it can see that a popup already
    // reports it.
    error->HasOwnPopup = true;
}

// Finds the ground point the camera should go to so that the island appears beside the panel and
// not at the centre. Gives nothing without a map camera or an island, and PlayShowTween then
// leaves the camera where it is.
std::optional<Vector3> IslandInfo::GetCameraPositionToIslandWithOffset(Ref<IslandVisual> island) {
    const Ref<IslandCamera> camera = ArchipelagoCamera();
    if (!camera || !island || !camera->Camera()) {
        return std::nullopt;
    }
    // The screen points are whole pixels: the halves and the quarter are integer divisions.
    const int centreX = Screen::Width() / 2;
    const int rightX = (Screen::Width() / 4) * 3;
    const int middleY = Screen::Height() / 2;
    const float depth = camera->OverViewDistance;
    const Ref<Camera> view = camera->Camera();
    const Vector3 centre =
        view->ScreenToWorldPoint(Vector3(static_cast<float>(centreX), static_cast<float>(middleY), depth));
    const Vector3 right =
        view->ScreenToWorldPoint(Vector3(static_cast<float>(rightX), static_cast<float>(middleY), depth));
    // Shifts by half the world distance between the two screen points. On a screen 1920 wide these
    // lie at 960 and 1440; if they are 40 units apart, the camera aims 20 units to the left of the
    // island, which therefore appears right of the centre.
    return island->GetTransform().Position() + (centre - right) / 2.0f;
}

// Reads the authored position once, before the first tween moves the panel. Reading it again later
// could take a hidden or half-way position for the visible one. The hidden position is one panel
// width to the left: x 0 with a width of 600 gives -600.
void IslandInfo::InitTween() {
    if (_InitializedTween || !TweenTarget) {
        return;
    }
    _InitializedTween = true;
    _VisiblePos = TweenTarget->AnchoredPosition();
    _HiddenPos = _VisiblePos - Vector2(TweenTarget->GetRect().width, 0);
}

Tween IslandInfo::PlayShowTween() {
    InitTween();
    // Kept in a member because WhenUpdated measures against it to tell whether the player has
    // moved the map away.
    _CameraTarget = GetCameraPositionToIslandWithOffset(_Model.Visual);
    if (const std::optional<Vector3> point = _CameraTarget) {
        // Back from behind a menu, the camera may still be on its way to where it was.
        if (!_CameraBefore || TransitionDetails() != EMenuTransitionDetails::RestoringFromBackground) {
            // A target point exists only when the archipelago camera was found, so the camera and
            // the view can be used here without another test.
            const Ref<IslandCamera> camera = ArchipelagoCamera();
            _CameraBefore = CameraBefore{camera->GroundPos(), camera->_CameraZoom(), Island::Client().IslandId()};
        }
        ArchipelagoView::Instance()->MoveCameraToPosition(*point, 0, _CameraMoveTime);
    }
    if (!TweenTarget) {
        return Super::PlayShowTween();
    }
    TweenTarget->SetAnchoredPosition(_HiddenPos);
    // The panel waits off screen until the camera has arrived, then slides in. With a camera time
    // of 0.5 seconds the whole sequence takes 0.75. It runs unscaled, so a changed game time scale
    // does not affect it.
    return Tweens::Sequence()
        .AppendInterval(_CameraMoveTime)
        .Append(Tweens::MoveAnchored(TweenTarget, _VisiblePos, SlideSeconds))
        .SetUnscaled();
}

// The end of the show sequence: its own completion callback is the menu's, which makes the panel shown.
void IslandInfo::OnShown() {
    Super::OnShown();
    // Carries out a close that was asked for during the show animation, when it could not be done
    // yet.
    if (_ShouldClose) {
        Close();
    }
}

// Starts from the visible position, whatever a show animation left behind, so the slide always
// covers the full width.
Tween IslandInfo::PlayHideTween() {
    InitTween();
    if (!TweenTarget) {
        return Super::PlayHideTween();
    }
    TweenTarget->SetAnchoredPosition(_VisiblePos);
    return Tweens::MoveAnchored(TweenTarget, _HiddenPos, SlideSeconds).SetUnscaled();
}

// On an island the invitation goes to the server at once. Otherwise the id is kept in the model
// until OnJoinSuccess sends it, and the caller's view is refreshed straight away because there is
// no answer to wait for.
void IslandInfo::RequestInviteFriendsToIsland(const std::string& id, Callback<void()> refreshUI) {
    if (Island::Client().Config()) {
        const Ref<FriendsListMenu> friends = FriendsListMenu::Instance();
        // The friends list may be gone when the answer arrives, so the callback keeps its own
        // reference and tests it.
        PlayerProfile::Client().RequestInviteFriendsToIsland(id, {this, [friends] {
                                                                      if (friends) {
                                                                          friends->RefreshUI();
                                                                      }
                                                                  }});
        return;
    }
    if (!_Model.InviteFriendsAfterJoining) {
        _Model.InviteFriendsAfterJoining.emplace();
    }
    _Model.InviteFriendsAfterJoining->push_back(id);
    if (refreshUI) {
        refreshUI();
    }
}

// A player on an island is answered from that island's camps, others from the reserved state in
// the model. Null means that there is no such camp or no state.
Shared<IslandPlayerCamp> IslandInfo::FindPlayerCampByProfileId(std::string_view id) const {
    if (Island::Client().Config()) {
        return Island::Client().FindPlayerCampByProfileId(id);
    }
    if (!_Model.State) {
        return nullptr;
    }
    for (const Shared<IslandPlayerCamp>& camp : _Model.State->PlayerCamps) {
        if (camp && camp->PlayerId == id) {
            return camp;
        }
    }
    return nullptr;
}

// Before a join, the ids waiting in the model count as invited, so a friend shows as invited
// although nothing has been sent yet. Without a list the answer is false.
bool IslandInfo::DidPlayerInvite(std::string_view id) const {
    if (Island::Client().Config()) {
        return Island::Client().DidPlayerInvite(id);
    }
    return _Model.InviteFriendsAfterJoining &&
           std::ranges::find(*_Model.InviteFriendsAfterJoining, id) != _Model.InviteFriendsAfterJoining->end();
}

} // namespace Vantreel
