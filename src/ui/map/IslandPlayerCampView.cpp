/*
 * Runs a player's camp on the island map, from the owner's public figures to the buttons offered
 * on a tap. Binding the view asks for the owner's profile, creates a hidden overhead widget and
 * subscribes to signals; the answers store the figures and mark the view dirty, and the dirty
 * update then redraws. Selecting the view shows the tap offer and the widget, unless messages take
 * their place. The ship and player sign are created on the first redraw that finds an island
 * visual and the location, and are destroyed with the view. LinkNestedModel is also written for
 * use by other map views.
 */
#include "ui/map/IslandPlayerCampView.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Sprite.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandObjects.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "network/session/SessionSignals.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandMessages.h"
#include "ui/island/KickPlayerDialog.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCampOverheadUI.h"
#include "ui/map/IslandVisual.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {

REFLECT(IslandPlayerCampView, type) {
    type.FIELD(OverHeadUIPrefab).FIELD(ModelPositionClone).FIELD(_MissingFeaturePlayerOnlineCheck);
    type.HANDLER(BaseButtonClicked).HANDLER(CampLevelButtonClicked).HANDLER(MessageButtonClicked);
    type.HANDLER(AddFriendClicked).HANDLER(StartKickClicked);
}

namespace {

/// The tutorial island offers nothing on a camp below this camp level.
constexpr int TutorialTapInfoCampLevel = 3;
/// Places the overhead widget on the camp, towards the top of the screen.
constexpr float OverheadDiscRadius = -0.5f;
constexpr float OverheadHeight = 1;
/// The layer on which taps find the model of a camp or side mission.
constexpr int TappableModelLayer = 14;

} // namespace

// Builds the offer from its inputs alone, in display order. Another player's camp with messaging,
// friends and a kick on offer gives Visit, Message, Kick; without the kick it gives Visit,
// Message, AddFriend. One's own camp can give Enter, CampLevel and Kick.
std::vector<IslandPlayerCampView::ETapButton> IslandPlayerCampView::TapButtons(const TapInputs& inputs) {
    std::vector<ETapButton> buttons;
    if (inputs.Own && !inputs.OnTutorialIsland) {
        buttons.push_back(ETapButton::Enter);
    }
    if (inputs.Own && inputs.CampLevelsShown) {
        buttons.push_back(ETapButton::CampLevel);
    }
    if (!inputs.Own && !inputs.OnTutorialIsland) {
        buttons.push_back(ETapButton::Visit);
    }
    if (inputs.Messaging && !inputs.Own && !inputs.OnTutorialIsland) {
        buttons.push_back(ETapButton::Message);
    }
    // The friend request gives way only when two buttons already stand and the kick needs the
    // third place. With messaging off, Visit, AddFriend and Kick all fit.
    if (inputs.Friends && !inputs.Own && !inputs.KnownOwner && !(inputs.KickOffered && buttons.size() >= 2)) {
        buttons.push_back(ETapButton::AddFriend);
    }
    if (inputs.KickOffered) {
        buttons.push_back(ETapButton::Kick);
    }
    // ShowTapInfo has a layout for one to three buttons and shows nothing for more, so a rule
    // added above must not push the list past this limit.
    if (buttons.size() > MaxButtons) {
        buttons.resize(MaxButtons);
    }
    return buttons;
}

// Null both when no object is bound and when the bound object is of another kind.
Shared<IslandPlayerCamp> IslandPlayerCampView::PlayerCamp() const {
    return std::dynamic_pointer_cast<IslandPlayerCamp>(IslandObject());
}

// Empty when there is no camp; RequestProfile and UpdateSurvivorCount test for that before asking
// for anything.
std::string IslandPlayerCampView::PlayerId() const {
    const Shared<IslandPlayerCamp> camp = PlayerCamp();
    return camp ? camp->PlayerId : std::string();
}

// The base call comes first because PlayerId reads the object it binds. The figures are reset
// before the request, so that an answer is never overwritten by Unknown. It must run once per
// view: a second run would create another widget and subscribe again.
void IslandPlayerCampView::InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) {
    Super::InitWithIslandObject(islandObject);
    SurvivorCount = Unknown;
    CampLevel = Unknown;
    RequestProfile(false);
    const Ref<Component> widget = WorldWidgetCanvas::CreateWidget(OverHeadUIPrefab, IslandCampOverheadUI::StaticType(),
                                                                  Ref<Transform>(&GetTransform()));
    OverHeadUI = widget.As<IslandCampOverheadUI>();
    if (OverHeadUI) {
        if (const Ref<WorldWidget> world = OverHeadUI->GetComponent<WorldWidget>()) {
            world->WorldBoundingDiscRadius = OverheadDiscRadius;
            world->WorldHeightOffset = OverheadHeight;
        }
        // Hidden until ShowObjectUI turns it on for a selected camp.
        OverHeadUI->GetSceneObject().SetActive(false);
    }
    AddListeners();
}

// Must list the same signals and handlers as RemoveListeners; a subscription missing there would
// outlive the view's own cleanup.
void IslandPlayerCampView::AddListeners() {
    Signal<PlayerProfile::PlayerOnIslandChangedSignal>::Event += {this, &IslandPlayerCampView::OnPlayerOnIslandChanged};
    Signal<RequestBusyChangedSignal>::Event += {this, &IslandPlayerCampView::BusyChanged};
    Signal<ServerIslandUpdateEvent>::Event += {this, &IslandPlayerCampView::OnServerUpdateIslandEvent};
    Signal<ServerPlayerUpdateEvent>::Event += {this, &IslandPlayerCampView::OnServerUpdatePlayerEvent};
    Signal<PlayerStateChangedEvent>::Event += {this, &IslandPlayerCampView::OnPlayerStateChangedEvent};
}

void IslandPlayerCampView::RemoveListeners() {
    Signal<PlayerProfile::PlayerOnIslandChangedSignal>::Event -= {this, &IslandPlayerCampView::OnPlayerOnIslandChanged};
    Signal<RequestBusyChangedSignal>::Event -= {this, &IslandPlayerCampView::BusyChanged};
    Signal<ServerIslandUpdateEvent>::Event -= {this, &IslandPlayerCampView::OnServerUpdateIslandEvent};
    Signal<ServerPlayerUpdateEvent>::Event -= {this, &IslandPlayerCampView::OnServerUpdatePlayerEvent};
    Signal<PlayerStateChangedEvent>::Event -= {this, &IslandPlayerCampView::OnPlayerStateChangedEvent};
}

// With forceRequest false a cached profile may answer; true asks for a new one. The result arrives
// in OnProfile, which is the only place that fills the name and the inactivity flag.
void IslandPlayerCampView::RequestProfile(bool forceRequest) {
    const std::string playerId = PlayerId();
    if (playerId.empty()) {
        return;
    }
    PublicPlayerProfilesCollection::GetCachedOrRequestProfile(playerId, {this, &IslandPlayerCampView::OnProfile}, {},
                                                              forceRequest);
}

void IslandPlayerCampView::OnProfile(const PublicPlayerProfile& profile) {
    PlayerName = profile.Name;
    SurvivorCount = profile.SurvivorsCount;
    CampLevel = profile.CampLevel;
    // An owner counts as inactive only on an island with a shared goal and with a known last
    // activity. The timestamp is tested before it is dereferenced, so a profile without one leaves
    // the owner active.
    const Ref<IslandConfig> config = Island::Client().Config();
    IsInactivePlayer = config && config->GoalType == IslandConfig::EGoalType::Shared && profile.LastActivityTimestamp &&
                       PlayerProfile::IsPlayerInactive(*profile.LastActivityTimestamp);
    // The redraw is left to the next dirty update, which passes the new figures to the widget if
    // it is showing.
    SetDirty();
}

void IslandPlayerCampView::OnPlayerOnIslandChanged(const PlayerProfile::PlayerOnIslandChangedSignal& signal) {
    // The signal is raised for any player on the island, and may come without a profile; both
    // cases are ignored here.
    if (signal.PlayerProfileId != PlayerId() || !signal.ShallowPlayerProfile) {
        return;
    }
    const Ref<GameItemConfig> survivors = MetaGameGlobalConfig::Instance()->Currencies.Survivors;
    // An answer without the survivors item says nothing of them: the count shown stays.
    if (const Shared<InventoryItem> item = signal.ShallowPlayerProfile->FindInventoryItem(
            BaseGameItemConfig::IdOf(Ref<BaseGameItemConfig>(survivors)))) {
        SurvivorCount = item->Amount();
    }
    CampLevel = signal.ShallowPlayerProfile->CampLevel();
}

// Rebuilds the offer of the selected camp, so that the friend button picks up its current busy
// state.
void IslandPlayerCampView::BusyChanged(const RequestBusyChangedSignal&) {
    if (IsSelected()) {
        ShowTapInfo();
    }
}

// Forces a new profile, unlike the two player handlers below, which accept a cached one.
void IslandPlayerCampView::OnServerUpdateIslandEvent(const ServerIslandUpdateEvent&) {
    RequestProfile(true);
}

void IslandPlayerCampView::OnServerUpdatePlayerEvent(const ServerPlayerUpdateEvent&) {
    RequestProfile(false);
}

void IslandPlayerCampView::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    RequestProfile(false);
}

void IslandPlayerCampView::UpdateDirty() {
    Super::UpdateDirty();
    UpdateSurvivorCount();
    UpdateUI();
}

// Once for each owner: an answer that lacks the figures leaves them unknown, and asking anew after each answer would
// never end.
void IslandPlayerCampView::UpdateSurvivorCount() {
    const std::string playerId = PlayerId();
    // The owner's id is noted before asking, so later redraws for the same owner pass by even if
    // the figures stay at -1. A different owner differs from the noted id and gets one forced
    // request of their own.
    if (!playerId.empty() && (SurvivorCount == Unknown || CampLevel == Unknown) && playerId != _FiguresAskedFor) {
        _FiguresAskedFor = playerId;
        RequestProfile(true);
    }
}

// Has two independent halves: creating the map objects that are still missing, and refreshing the
// widget. It is called on each dirty update and on selection, so the first half has to be
// repeatable; the checks on the ship and the sign keep it from creating either twice.
void IslandPlayerCampView::UpdateUI() {
    const Ref<IslandVisual> visual = IslandVisual::Current();
    const Ref<IslandConfig> current = IslandConfig::Current();
    const std::string location = LocationID().value_or(std::string());
    if ((!_Ship || !_PlayerSignLine) && visual) {
        // The ship and sign are placed by location id, so the current island's config must know
        // it. If not, the error is logged and both stay unset, and the next call tries again.
        if (current && current->FindLocation(location)) {
            if (!_Ship) {
                _Ship = visual->AddOrRemoveShip(true, location, this);
            }
            if (_Ship) {
                // Remembered because a tap reports the transform of the collider it hit, which may
                // be a child of the ship; BelongsToIslandObject compares against it.
                const Ref<Collider> collider = _Ship->GetSceneObject().GetComponentInChildren<Collider>();
                _ShipCollider = collider ? Ref<Transform>(&collider->GetTransform()) : nullptr;
            }
            if (!_PlayerSignLine) {
                _PlayerSignLine = visual->AddOrRemovePlayerSign(true, location, PlayerId(), this);
            }
        } else {
            Dbg::Error(*this, "LocationID could not be found in config of current island {0}!",
                       current ? current->ConfigId() : std::string());
        }
        // The tutorial island also gets a sign for a camp without a real player, at the location
        // the tutorial config gives for that target. A fixed name stands in when no localized one
        // is set.
        if (GlobalTutorialConfig::Instance()->IsTutorialIsland(current)) {
            const GlobalTutorialConfig& tutorial = *GlobalTutorialConfig::Instance();
            const std::string name = tutorial.FakeNPCName ? Localize(tutorial.FakeNPCName) : "Mara";
            visual->AddOrRemoveFakePlayerSign(true, tutorial.GetLocationIdForTarget(EIslandTutorialTarget::FakeNPCCamp),
                                              name);
        }
    }
    const Shared<IslandPlayerCamp> camp = PlayerCamp();
    // An inactive widget is skipped, so whoever shows it must call UpdateUI afterwards to bring
    // its texts up to date.
    if (OverHeadUI && OverHeadUI->GetSceneObject().ActiveInHierarchy() && camp) {
        OverHeadUI->UpdateUI(CampLevel, SurvivorCount, camp->RaidBlockedUntil);
    }
}

// The order matters: ShowObjectUI activates the widget, and only then does UpdateUI fill it. The
// other way round, the widget would appear with the texts of its last showing.
void IslandPlayerCampView::Selected() {
    Super::Selected();
    UpdateSurvivorCount();
    ShowObjectUI();
    UpdateUI();
}

void IslandPlayerCampView::Deselected() {
    Super::Deselected();
    if (OverHeadUI) {
        OverHeadUI->GetSceneObject().SetActive(false);
    }
}

void IslandPlayerCampView::ShowObjectUI() {
    // Messages take precedence: while the camp has related messages or its message panel is open,
    // neither the tap offer nor the overhead widget appears.
    if (HasRelatedMessages() || IslandMessages::IsShowingView(this)) {
        return;
    }
    ShowTapInfo();
    if (OverHeadUI) {
        OverHeadUI->GetSceneObject().SetActive(true);
    }
}

// Collects the inputs for TapButtons, turns each resulting button into its icon and handler, and
// shows the layout for that number. It can be called again while the offer is open, as BusyChanged
// does.
void IslandPlayerCampView::ShowTapInfo() {
    PlayerProfile& profile = PlayerProfile::Client();
    const bool tutorial = IslandTutorialManager::IsOnTutorialIsland();
    if (tutorial && profile.CampLevel() < TutorialTapInfoCampLevel) {
        return;
    }
    const std::string playerId = PlayerId();
    const GlobalFeatureToggleConfig& toggles = *GlobalFeatureToggleConfig::Instance();
    const bool vote = Island::Client().GetVotingForPlayer(playerId).has_value();
    const auto& friends = profile.Friends();
    const auto& requests = profile.FriendRequests();
    // A kick is on offer when the feature is on, the island goal is still short of 1 (complete)
    // and there is either a running vote or an inactive owner. KnownOwner covers pending requests
    // as well as friends, so that the same player isn't offered a second request.
    const TapInputs inputs{.Own = playerId == profile.Id(),
                           .OnTutorialIsland = tutorial,
                           .CampLevelsShown = PlayerProfile::ShowCampLevels(),
                           .Messaging = toggles.UseMessaging,
                           .Friends = toggles.UseFriends,
                           .KnownOwner = std::ranges::find(friends, playerId) != friends.end() ||
                                         std::ranges::find(requests, playerId) != requests.end(),
                           .KickOffered = toggles.UsePlayerKicking && profile.IslandGoalProgress() < 1 &&
                                          (vote || IsInactivePlayer)};
    const GlobalIslandVisualConfig& icons = *GlobalIslandVisualConfig::Instance();
    std::vector<TapInfoView::UIButtonSettings> settings;
    for (const ETapButton button : TapButtons(inputs)) {
        switch (button) {
        case ETapButton::Enter:
        case ETapButton::Visit:
            // Enter and Visit differ only in their icon; both go to BaseButtonClicked, which
            // enters the camp by its owner's id.
            settings.emplace_back(
                nullptr,
                (button == ETapButton::Enter ? icons.IslandCampEnterButtonIcon : icons.IslandCampVisitButtonIcon)
                    .Load<Sprite>(),
                SafeDelegate<>(this, &IslandPlayerCampView::BaseButtonClicked), false, true);
            break;
        case ETapButton::CampLevel:
            settings.emplace_back(nullptr, icons.IslandCampLevelIcon.Load<Sprite>(),
                                  SafeDelegate<>(this, &IslandPlayerCampView::CampLevelButtonClicked), false, true);
            break;
        case ETapButton::Message:
            settings.emplace_back(nullptr, icons.IslandChatButtonIcon.Load<Sprite>(),
                                  SafeDelegate<>(this, &IslandPlayerCampView::MessageButtonClicked), false, true);
            break;
        case ETapButton::AddFriend:
            // The busy flag comes from the profile's friendship check for this owner, the only one
            // of these buttons whose flag isn't fixed to false.
            settings.emplace_back(nullptr, icons.IslandAddFriendButtonIcon.Load<Sprite>(),
                                  SafeDelegate<>(this, &IslandPlayerCampView::AddFriendClicked),
                                  profile.CheckIfCanReqFriendship(playerId).Busy, true);
            break;
        case ETapButton::Kick:
            settings.emplace_back(nullptr, icons.IslandVoteForKickButtonIcon.Load<Sprite>(),
                                  SafeDelegate<>(this, &IslandPlayerCampView::StartKickClicked), false, true);
            break;
        }
    }
    const Ref<Transform> target = ModelPositionClone;
    // The list can be empty, for instance on the tutorial island for another player's camp with
    // friends and kicking turned off. Nothing is shown then, and the interactable state is left
    // alone.
    switch (settings.size()) {
    case 1:
        TapInfoView::Show1(target, false, settings[0]);
        break;
    case 2:
        TapInfoView::Show2(target, false, settings[0], settings[1]);
        break;
    case 3:
        TapInfoView::Show3(target, false, settings[0], settings[1], settings[2]);
        break;
    default:
        return;
    }
    // Applied after the layout is shown, and on each rebuild, so the offer follows the tutorial's
    // current block on input.
    TapInfoView::SetInteractable(!IslandTutorialManager::BlockingHordeFight());
}

void IslandPlayerCampView::BaseButtonClicked() {
    if (_MissingFeaturePlayerOnlineCheck) {
        TextPopup::Show(
            Localize(GlobalLocalizationConfigs::Instance()->Island_PlayerOnlineBlocksCampVisit, PlayerName));
        return;
    }
    if (const Ref<MetaGameMain> main = MetaGameMain::Instance()) {
        main->EnterCamp(PlayerId());
    }
}

void IslandPlayerCampView::CampLevelButtonClicked() {
    // Reads the client's own level, which fits because TapButtons offers this button only on the
    // player's own camp. The same level is passed for both arguments.
    const int level = PlayerProfile::Client().CampLevel();
    NewCampLevelScreen::Show(NewCampLevelScreen::Model(level, level));
}

void IslandPlayerCampView::MessageButtonClicked() {
    // The panel opens before the view is selected, so that ShowObjectUI finds it showing and
    // doesn't put the tap offer over it.
    IslandMessages::Show(ModelPositionClone, this);
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->SetSelectedObject(this);
    }
}

void IslandPlayerCampView::AddFriendClicked() {
    PlayerProfile::Client().RequestFriendship(PlayerId());
}

void IslandPlayerCampView::StartKickClicked() {
    const std::string playerId = PlayerId();
    // Looked up again because the vote may have ended, or the owner become active, since the offer
    // was drawn; without either ground the tap does nothing. For an inactive owner without a vote,
    // the dialog receives an empty KickVoting.
    const std::optional<KickVote> vote = Island::Client().GetVotingForPlayer(playerId);
    if (!vote && !IsInactivePlayer) {
        return;
    }
    KickPlayerDialog::Show({.PlayerId = playerId,
                            .PlayerName = PlayerName,
                            .PlayerInIslandCount = static_cast<int>(Island::Client().PlayerCamps().size()),
                            .KickVoting = vote});
}

// Message bubbles are kept to the player's own camp. For other camps the flag is cleared, since a
// stale true would make ShowObjectUI hold back the offer through which that owner can be messaged.
void IslandPlayerCampView::UpdateMessageUI() {
    if (PlayerId() == PlayerProfile::Client().Id()) {
        Super::UpdateMessageUI();
    } else {
        _HasRelatedMessages = false;
    }
}

// Compares identity, not hierarchy: a child of the ship other than the stored collider doesn't
// match. References that are still unset match nothing, as the address of tr is never null.
bool IslandPlayerCampView::BelongsToIslandObject(const Transform& tr) const {
    return Super::BelongsToIslandObject(tr) || &tr == ModelPositionClone.Get() || &tr == _Ship.Get() ||
           &tr == _ShipCollider.Get();
}

// Writes through its reference parameters only when it finds something: without a usable nested
// model both keep their values, and without a collider the old collider transform stays.
void IslandMapViews::LinkNestedModel(IslandObjectView& view, Ref<Transform> location, Ref<Transform> positionClone,
                                     Ref<Transform>& colliderTransform, Vector3& initialScale) {
    const Ref<NestedPrefab> nested =
        location ? location->GetSceneObject().GetComponentInChildren<NestedPrefab>(EInactive::Include) : nullptr;
    // A location without a representation carries an empty nested template, which holds no model: the view keeps its
    // own.
    if (nested && !nested->Prefab.IsNullOrEmpty()) {
        view.ModelTransform = &nested->GetTransform();
        initialScale = nested->GetTransform().LocalScale();
        if (positionClone) {
            // Moves the anchor of the tap offer and message panel to the model, so both open where
            // the camp is seen.
            positionClone->SetPosition(nested->GetTransform().Position());
        }
        // Inactive children are searched too, so the collider is found even if the model is still
        // switched off. Its own object gets the tappable layer, because the layer of a parent
        // doesn't carry over to it.
        const Ref<Collider> collider = nested->GetSceneObject().GetComponentInChildren<Collider>(EInactive::Include);
        if (collider) {
            colliderTransform = &collider->GetTransform();
            collider->GetSceneObject().SetLayer(TappableModelLayer);
        }
    }
    // Runs for the nested model and for the view's own alike, and after the switch, so that the
    // outline copies go to the model actually in use.
    view.InitMaterial(view.ModelTransform);
}

void IslandPlayerCampView::LinkLocationObject(Ref<Transform> location) {
    Super::LinkLocationObject(location);
    // Hands over the view's own collider and scale fields, which the base class uses for tapping
    // and for the model's scale.
    IslandMapViews::LinkNestedModel(*this, location, ModelPositionClone, _ColliderTr, _InitialModelTransformScale);
}

// Listeners go first, so that no signal reaches a view being torn down. The ship and sign are
// objects of their own that were created for this view, so they have to be destroyed here; either
// may be missing if no redraw managed to create it.
void IslandPlayerCampView::WhenDestroyed() {
    RemoveListeners();
    if (_Ship) {
        ContentManager::Destroy(_Ship->GetSceneObject());
    }
    if (_PlayerSignLine) {
        ContentManager::Destroy(_PlayerSignLine->GetSceneObject());
    }
    Super::WhenDestroyed();
}

} // namespace Vantreel
