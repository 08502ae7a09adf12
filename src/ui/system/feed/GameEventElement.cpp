/*
 * Turns an island event into a feed row and answers taps on it. SetModel and SetDirty only store
 * the event and mark the row; the next WhenUpdated rebuilds it through InitEventElement, where
 * WriteText picks the text and notes the related island object. ShouldShowEventInfo then ranks
 * what a tap can do, which decides both the arrow and, asked again in ButtonClicked, the action
 * itself. Names that are not known yet are requested, and their arrival marks the row for another
 * rebuild. Selection, event heights and drags go through the GameEventsUI instance, if there is
 * one.
 */
#include "ui/system/feed/GameEventElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/InitialLocaConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandObjects.h"
#include "metagame/island/SurvivorConfig.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/display/GameEventsConfig.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "metagame/profile/PlayerEvents.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/island/KickPlayerDialog.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandObjectView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/system/feed/GameEventsUI.h"
#include "ui/system/social/EventInfoUI.h"

namespace Vantreel {

REFLECT(GameEventElement, type) {
    type.FIELD(Button).FIELD(Date).FIELD(EventText).FIELD(EventIcon).FIELD(EventIconSmall);
    type.FIELD(EventIconSmallContainer).FIELD(GiftIcon).FIELD(HighlightBG).FIELD(Arrow).FIELD(State);
    type.HANDLER(ButtonClicked);
}

namespace {

using EventType = GameEvent::EventType;

/// Seconds of the deselection fade.
constexpr float DeselectSeconds = 1;
constexpr Color DeselectedArrow{0.5f, 0.5f, 0.5f, 1};
// Alpha 0 fades the highlight out, so SelectThisEvent has to put White back before the highlight
// can be seen again.
constexpr Color Transparent{0, 0, 0, 0};
constexpr Color White{1, 1, 1, 1};
/// The camera's zoom while it brings an event's place beside the feed.
constexpr float FocusZoom = 1;
constexpr float FocusTimeFactor = 0.5f;

void SetShown(const Ref<Image>& image, bool shown) {
    if (image) {
        image->GetSceneObject().SetActive(shown);
    }
}

// An empty sprite reference leaves the former sprite in place instead of clearing it; callers that
// need the image gone must hide it.
void ShowSprite(const Ref<Image>& image, const WeakAssetReference& sprite) {
    if (image && !sprite.IsNullOrEmpty()) {
        image->SetSprite(sprite.Load<Sprite>());
    }
}

// Null without a main camera, or when that camera has no IslandCamera.
Ref<IslandCamera> MapCamera() {
    const Ref<Camera> main = Camera::Main();
    return main ? main->GetComponent<IslandCamera>() : nullptr;
}

} // namespace

void GameEventElement::WhenCreated() {
    Super::WhenCreated();
    _AltRowColorState = ActivityState<AltRowColorState>(State);
    // The button on the row's own object replaces whatever the field held before.
    Button = GetComponent<UIButtonBase>();
    _LayoutElement = GetComponent<LayoutElement>();
}

float GameEventElement::PreferredHeight() const {
    return _LayoutElement ? _LayoutElement->PreferredHeight() : 0.0f;
}

// Taking an event

void GameEventElement::SetModel(const Shared<GameEvent>& model) {
    // Everything worked out from the former event has to go, or the row could send the camera to
    // the old event's place. SetDirty alone keeps these values.
    _NeedRequestPlayerProfileId.clear();
    _RelatedIslandObjectId.clear();
    _RelatedIslandObjectPosition.reset();
    _LocationPosition.reset();
    SetShown(HighlightBG, false);
    SetShown(GiftIcon, false);
    // Comes before the feed is told, so that InitEventHeight gets a row that already holds the new
    // event. Its text is still the placeholder then, since the rebuild waits for the next update.
    SetDirty(model);
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->InitEventHeight(*this);
    }
}

// Only marks the row, so several calls before the next update cost a single rebuild.
void GameEventElement::SetDirty(Shared<GameEvent> event) {
    _GameEvent = std::move(event);
    _Dirty = true;
    if (EventText) {
        EventText->SetText("...");
    }
}

void GameEventElement::WhenUpdated() {
    if (!_NeedRequestPlayerProfileId.empty() && !GetPlayerName(_NeedRequestPlayerProfileId).empty()) {
        _Dirty = true;
    }
    if (_Dirty) {
        // Cleared before the rebuild, so that a mark set while it runs, for instance by a name
        // that arrives at once, is kept for the next update.
        _Dirty = false;
        InitEventElement();
    }
}

// Names

std::string GameEventElement::GetPlayerName(const std::string& profileId) {
    _NeedRequestPlayerProfileId.clear();
    // A known name is returned at once. Otherwise the caller gets the text for an unknown player,
    // and OnPlayerNameArrived has the row rebuilt with the real one.
    if (std::string known = PlayerProfile::TryGetPlayerNameIfAlreadyRequested(profileId); !known.empty()) {
        return known;
    }
    const TryRequestProfileResult result =
        PlayerProfile::Client().RequestPlayerNameById(profileId, {this, &GameEventElement::OnPlayerNameArrived});
    if (result.Busy) {
        _NeedRequestPlayerProfileId = profileId;
    }
    return Localize(GlobalLocalizationConfigs::Instance()->UnknownPlayer);
}

// The name itself is not needed here, as the rebuild looks it up again.
void GameEventElement::OnPlayerNameArrived(const std::string&) {
    _Dirty = true;
}

// Rebuilding

void GameEventElement::InitEventElement() {
    // The dirty mark is already gone at this point, so a row that stops here stays as it is until
    // something marks it again.
    if (!ContentManager::Exists(GameEventsConfigPath) || !_GameEvent) {
        return;
    }
    // Rows alternate by their place among their siblings: index 0 is Dark, 1 is Alternate, 2 is
    // Dark again.
    _AltRowColorState.SetState(GetTransform().SiblingIndex() % 2 == 1 ? AltRowColorState::Alternate
                                                                      : AltRowColorState::Dark);
    if (Date) {
        // Taken at the moment of the rebuild, so the shown age moves on only when the row is
        // rebuilt.
        const TimeSpan age = Session::ServerTime() - _GameEvent->TimeStamp;
        Date->SetText(Localize(InitialLocaConfig::Instance()->TimeAgo,
                               UIGameUtils::ToStringDynamicDHHMMSS_Localized(age, nullptr, true)));
    }
    const Ref<GameEventsConfig> configs = ContentManager::Load<GameEventsConfig>(GameEventsConfigPath);
    const Shared<GameEventConfig> config = configs ? configs->GetConfig(_GameEvent->Type) : nullptr;
    if (config) {
        ShowSprite(EventIcon, config->MainSprite);
    }
    // Must be reset before ShowRewardIcon, because GetValidReward finds nothing while the flag is
    // set.
    _RewardCollected = false;
    ShowRewardIcon();
    int variant = 0;
    // Has to run before the lines below: it sets the variant that picks the secondary sprite.
    if (!WriteText(config.Get(), variant)) {
        return;
    }
    const WeakAssetReference secondary = config ? config->GetSecondarySprite(variant) : WeakAssetReference();
    ShowSprite(EventIconSmall, secondary);
    SetShown(EventIconSmallContainer, !secondary.IsNullOrEmpty());
    // Relies on the related object's id that WriteText has just set; asked earlier, it would miss
    // the place of a camp or horde.
    SetShown(Arrow, ShouldShowEventInfo() != ShowInfo::NothingToShow);
}

// Empty when the profile has no camp on the island, which the position lookup takes as no related
// object.
std::string GameEventElement::CampObjectId(const std::string& profileId) const {
    const Shared<IslandPlayerCamp> camp = Island::Client().FindPlayerCampByProfileId(profileId);
    return camp ? camp->ObjectID : std::string();
}

bool GameEventElement::WriteText(const GameEventConfig* config, int& variant) {
    // Reads the variant by reference, so a case must set it before calling this. The arguments are
    // evaluated even without a config, so player names are still requested then.
    const auto write = [&](const auto&... arguments) {
        if (config && EventText) {
            EventText->SetText(config->GetEventTextFormated(variant, arguments...));
        }
    };
    const GameEvent& event = *_GameEvent;
    switch (event.Type) {
    case EventType::Battle:
        // The kind alone is not trusted: if the object is of another class, the cast gives null
        // and the case falls out to the fallback text below.
        if (const auto* battle = dynamic_cast<const IslandBattleEvent*>(&event)) {
            _RelatedIslandObjectId = battle->HordeId;
            const Island& island = Island::Client();
            const Shared<IslandPlayerCamp> camp = island.FindPlayerCamp(island.FindLocation(battle->LocationId));
            const bool atOwnCamp = camp && camp->PlayerId == PlayerProfile::Client().Id();
            // Variant 1 is a lost battle, wherever it took place. Variant 2 is a battle at this
            // player's own camp that another player fought and did not lose. The rest keep variant
            // 0.
            if (battle->BattleResult == IslandBattleEvent::Battleresult::Player_Lost) {
                variant = 1;
            } else if (atOwnCamp && battle->PlayerProfileId != PlayerProfile::Client().Id()) {
                variant = 2;
            }
            write(GetPlayerName(battle->PlayerProfileId));
            return true;
        }
        break;
    case EventType::Raid:
        if (const auto* raid = dynamic_cast<const PlayerCampRaidEvent*>(&event)) {
            // A killed survivor selects variant 1 and supplies the second argument; otherwise the
            // variant is 0 and that argument is empty.
            const std::optional<std::string> survivor = SurvivorConfig::GetKilledSurvivorName(*raid);
            variant = survivor ? 1 : 0;
            write(GetPlayerName(raid->PlayerProfileId), survivor.value_or(std::string()));
            return true;
        }
        break;
    case EventType::Join:
    case EventType::Leave:
        if (const auto* related = dynamic_cast<const PlayerRelatedIslandEvent*>(&event)) {
            write(GetPlayerName(related->PlayerProfileId));
            return true;
        }
        break;
    case EventType::SurvivorAmountChanged:
        if (const auto* related = dynamic_cast<const PlayerRelatedIslandEvent*>(&event)) {
            // The sign goes into the variant and the size into the text: -3 gives variant 1 with
            // 3, +2 gives variant 0 with 2. A change of 0 counts as variant 1.
            variant = related->AmountChange < 1 ? 1 : 0;
            write(GetPlayerName(related->PlayerProfileId), std::abs(related->AmountChange));
            return true;
        }
        break;
    case EventType::ZombiesApproaching:
    case EventType::StartRaiding:
    case EventType::HordeMutating:
    case EventType::BossHordeDefeated:
        if (const auto* hordeEvent = dynamic_cast<const HordeRelatedIslandEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(hordeEvent->PlayerProfileId);
            // The player's camp comes first, and the horde stands in when there is no camp. If
            // that horde is still on the island, its sprite replaces the main sprite set from the
            // config.
            if (_RelatedIslandObjectId.empty() && !hordeEvent->HordeId.empty()) {
                _RelatedIslandObjectId = hordeEvent->HordeId;
                if (const Shared<IslandHorde> horde = Island::Client().FindHorde(hordeEvent->HordeId)) {
                    SetMainSpriteAccordingToHorde(*horde);
                }
            }
            // Some of these events name no player; they are written without arguments, which also
            // avoids a name request for an empty id.
            if (hordeEvent->PlayerProfileId.empty()) {
                write();
            } else {
                write(GetPlayerName(hordeEvent->PlayerProfileId));
            }
            return true;
        }
        break;
    case EventType::CompanionReward:
    case EventType::CompanionPayReward:
    case EventType::CompanionReady:
        if (const auto* companion = dynamic_cast<const CompanionRelatedPlayerEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(companion->FromPlayerProfileId);
            write(GetPlayerName(companion->FromPlayerProfileId));
            return true;
        }
        break;
    case EventType::BossHordeReward:
        if (const auto* reward = dynamic_cast<const BossHordeRewardPlayerEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(reward->FromProfileId);
            write(GetPlayerName(reward->FromProfileId));
            return true;
        }
        break;
    case EventType::FriendRequestReceived:
        if (const auto* request = dynamic_cast<const FriendsRequestPlayerEvent*>(&event)) {
            // The event carries the name itself, so no profile is asked for.
            write(request->InvitedByName);
            return true;
        }
        break;
    case EventType::Kickstart:
        if (const auto* vote = dynamic_cast<const KickVoteStartIslandEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(vote->PlayerProfileId);
            write(GetPlayerName(vote->PlayerProfileId));
            return true;
        }
        break;
    case EventType::Kicked:
        if (const auto* kicked = dynamic_cast<const PlayerRelatedIslandEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(kicked->PlayerProfileId);
            write(GetPlayerName(kicked->PlayerProfileId));
            return true;
        }
        break;
    case EventType::KickFailed:
        if (const auto* failed = dynamic_cast<const KickVoteFailedIslandEvent*>(&event)) {
            _RelatedIslandObjectId = CampObjectId(failed->PlayerProfileId);
            write(GetPlayerName(failed->PlayerProfileId));
            return true;
        }
        break;
    default:
        break;
    }
    // Reached by kinds without a case as well as by events whose class does not fit their kind.
    if (EventText) {
        EventText->SetText("Unexpected event type!");
    }
    return false;
}

void GameEventElement::SetMainSpriteAccordingToHorde(const IslandHorde& horde) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return;
    }
    switch (horde.MutationType) {
    case EMutationType::Zombie_Horde:
        ShowSprite(EventIcon, visuals->IslandHordeSpriteLevel1);
        break;
    case EMutationType::Mutated_Horde:
        ShowSprite(EventIcon, visuals->IslandHordeSpriteLevel2);
        break;
    case EMutationType::Elite_Horde:
        ShowSprite(EventIcon, visuals->IslandHordeSpriteLevel3);
        break;
    case EMutationType::Boss_Horde:
        // A boss brings its own icon. Without a boss config, the sprite set earlier stays, as it
        // does for the types not listed here.
        if (horde.BossConfig) {
            ShowSprite(EventIcon, horde.BossConfig->Icon);
        }
        break;
    default:
        break;
    }
}

// Rewards

const CollectibleReward* GameEventElement::GetValidReward() const {
    // The result points into the profile's own reward list, so use it at once and do not keep it:
    // a change to that list can leave it dangling.
    if (_RewardCollected || !_GameEvent || _GameEvent->RewardId.empty()) {
        return nullptr;
    }
    const EventType type = _GameEvent->Type;
    if (type != EventType::CompanionReward && type != EventType::BossHordeReward &&
        type != EventType::CompanionPayReward) {
        return nullptr;
    }
    for (const CollectibleReward& reward : PlayerProfile::Client().ClientState.CollectibleRewards) {
        if (reward.Id == _GameEvent->RewardId) {
            return &reward;
        }
    }
    return nullptr;
}

void GameEventElement::ShowRewardIcon() {
    const CollectibleReward* const reward = GetValidReward();
    // A row without a claimable reward ends up in the same state as one whose reward was claimed,
    // so RewardCollected is true for both.
    if (!reward) {
        ClearReward();
        return;
    }
    // A reward without items has no icon to show.
    const Ref<BaseGameItemConfig> item = reward->Rewards.empty()
                                             ? Ref<BaseGameItemConfig>()
                                             : Ref<BaseGameItemConfig>(reward->Rewards.front().ItemConfig);
    // Only the icon is hidden here. The reward stays valid, so a tap still opens the event's
    // information.
    if (!item) {
        SetShown(GiftIcon, false);
        return;
    }
    ShowSprite(GiftIcon, item->GetIcon());
    SetShown(GiftIcon, true);
}

void GameEventElement::ClearReward() {
    if (_GameEvent) {
        // This changes the event object itself, so whoever else shares it sees the reward gone
        // too.
        _GameEvent->RewardId.clear();
    }
    _RewardCollected = true;
    SetShown(GiftIcon, false);
}

// Places

std::optional<Vector3> GameEventElement::GetRelatedIslandObjectPosition() const {
    const Ref<IslandVisual> visual = IslandVisual::Current();
    // A position exists only while the island's visual has a view for the object, so this can fail
    // for an object that is gone.
    if (_RelatedIslandObjectId.empty() || !visual) {
        return std::nullopt;
    }
    const Ref<IslandObjectView> view = visual->FindVisualObject<IslandObjectView>(_RelatedIslandObjectId);
    return view ? std::optional(view->GetTransform().Position()) : std::nullopt;
}

std::optional<Vector3> GameEventElement::_EventPosition() {
    // The related object's position wins over the location. A battle has no other source: without
    // a position for its horde it has no place, even if its location is known.
    if (_RelatedIslandObjectPosition) {
        return _RelatedIslandObjectPosition;
    }
    if (!_GameEvent || _GameEvent->Type == EventType::Battle) {
        return std::nullopt;
    }
    // Looked up once for an event and kept until SetModel takes another one.
    if (_LocationPosition) {
        return _LocationPosition;
    }
    const auto* islandEvent = dynamic_cast<const IslandEvent*>(_GameEvent.Get());
    const Ref<IslandConfig> config = IslandConfig::Current();
    if (islandEvent && !islandEvent->LocationId.empty() && config) {
        _LocationPosition = config->GetAbsolutePositionForFindLocation(islandEvent->LocationId, false);
        return _LocationPosition;
    }
    return std::nullopt;
}

GameEventElement::ShowInfo GameEventElement::ShouldShowEventInfo() {
    const CollectibleReward* const reward = GetValidReward();
    // A failed lookup does not erase an earlier position, so a row still knows where a horde stood
    // after its view has gone. This has to happen before _EventPosition is asked below.
    if (const std::optional<Vector3> position = GetRelatedIslandObjectPosition()) {
        _RelatedIslandObjectPosition = position;
    }
    // The order is the priority: a claimable reward beats the raid's information, which beats the
    // kick vote, and a mere place comes last. The first three hold even when no position is known.
    if (reward) {
        return ShowInfo::ValidReward;
    }
    if (_GameEvent && _GameEvent->Type == EventType::Raid) {
        return ShowInfo::RaidInfo;
    }
    if (_GameEvent && _GameEvent->Type == EventType::Kickstart) {
        return ShowInfo::VoteForKickDialog;
    }
    return _EventPosition() ? ShowInfo::EventPosition : ShowInfo::NothingToShow;
}

// Taps

void GameEventElement::ButtonClicked() {
    if (!_GameEvent) {
        return;
    }
    // Decided anew, since a reward may have been claimed or a place lost since the row was drawn.
    // If nothing is left, the arrow goes and the row is not selected.
    const ShowInfo decision = ShouldShowEventInfo();
    if (decision == ShowInfo::NothingToShow) {
        SetShown(Arrow, false);
        return;
    }
    SelectThisEvent();
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    const Vector2 focus = feed ? feed->GetFreeSpaceCenterPosition(FocusOffsetY) : Vector2();
    const Ref<IslandCamera> camera = MapCamera();
    // Without a known place the camera's present ground position is the target, so a reward or
    // raid can still go through the camera move that opens its information.
    Vector3 target = camera ? camera->GroundPos() : Vector3();
    const std::optional<Vector3> position = _EventPosition();
    if (position && camera) {
        // Mirrors the focus point through the middle of the screen. On a screen of 1920 by 1080, a
        // focus of (1200, 440) gives an offset of (720, 640).
        const Vector2 offset(static_cast<float>(Screen::Width()) - focus.x,
                             static_cast<float>(Screen::Height()) - focus.y);
        target = camera->ScreenToWorldCoordinates(*position, offset, FocusZoom);
    }
    switch (decision) {
    case ShowInfo::ValidReward:
    case ShowInfo::RaidInfo:
        if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
            // The information opens from the move's callback. The focus is captured by value,
            // because this local may no longer exist when the callback runs.
            archipelago->MoveCameraToPosition(target, FocusZoom, FocusTimeFactor,
                                              {this, [this, focus] { OpenEventInfo(focus); }});
        }
        break;
    case ShowInfo::EventPosition:
        if (camera) {
            camera->MoveCameraToPosition(target, FocusZoom, FocusTimeFactor);
        }
        // The marker does not depend on the camera: it is placed as long as the feed and a
        // position are there.
        if (feed && position) {
            feed->ShowEventLocation(*position);
        }
        break;
    case ShowInfo::VoteForKickDialog:
        OpenKickDialog();
        break;
    default:
        break;
    }
}

void GameEventElement::OpenEventInfo(Vector2 focus) {
    EventInfoUI::Show(EventInfoUI::Model{.Position = focus, .Event = _GameEvent, .UIElement = this});
}

void GameEventElement::OpenKickDialog() const {
    const auto vote = _GameEvent.As<KickVoteStartIslandEvent>();
    if (!vote) {
        Dbg::Error("The kick vote row shows an event that is no kick vote: {0}", _GameEvent->ToString());
        return;
    }
    const Island& island = Island::Client();
    std::optional<KickVote> running = island.GetVotingForPlayer(vote->PlayerProfileId);
    // The event stays in the feed after its vote has ended; without a running vote there is
    // nothing to open.
    if (!running) {
        return;
    }
    // The name is read without requesting it, so it can be empty if the profile has not been
    // loaded yet.
    KickPlayerDialog::Show(KickPlayerDialog::Data{
        .PlayerId = vote->PlayerProfileId,
        .PlayerName = PlayerProfile::TryGetPlayerNameIfAlreadyRequested(vote->PlayerProfileId),
        .PlayerInIslandCount = static_cast<int>(island.PlayerCamps().size()),
        .KickVoting = std::move(running),
    });
}

// Selection

void GameEventElement::SelectThisEvent() {
    // Stops a fade still running from Deselect, which would go on tinting and in the end hide the
    // highlight shown here.
    _Sequence.Kill();
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->SelectEvent(this);
    }
    if (HighlightBG) {
        HighlightBG->SetColor(White);
        SetShown(HighlightBG, true);
    }
    if (Arrow) {
        Arrow->SetColor(White);
    }
}

void GameEventElement::Deselect() {
    // A second call replaces the first fade, so two sequences do not tint the same images.
    _Sequence.Kill();
    Tween sequence = Tweens::Sequence();
    if (HighlightBG) {
        sequence.Append(Tweens::Tint(HighlightBG, Transparent, DeselectSeconds));
    }
    if (Arrow) {
        // Joined rather than appended, so that the arrow greys while the highlight fades instead
        // of a second later.
        sequence.Join(Tweens::Tint(Arrow, DeselectedArrow, DeselectSeconds));
    }
    const Ref<Image> highlight = HighlightBG;
    // Comes last in the sequence, so the highlight is switched off only once it has become
    // transparent. The lambda holds its own reference to the image.
    sequence.AppendCallback({this, [highlight] { SetShown(highlight, false); }});
    // Unscaled, so the game's time scale does not stretch the fade. The handle is kept for
    // SelectThisEvent to kill.
    _Sequence = sequence.SetTarget(this).SetUnscaled().Play();
}

// Drags go to the feed, and never count as a tap.

void GameEventElement::OnBeginDrag(PointerEventData& event) {
    if (Button) {
        // Must be paired with OnEndDrag, which enables the button again; without it the row would
        // no longer take taps.
        Button->SetEnabled(false);
    }
    // The row handles the drag events itself, so the feed can scroll from a drag begun on a row
    // only if the begin, the moves and the end are all passed on.
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->OnBeginDrag(event);
    }
}

void GameEventElement::OnDrag(PointerEventData& event) {
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->OnDrag(event);
    }
}

void GameEventElement::OnEndDrag(PointerEventData& event) {
    // Enabled before the feed is told and whether or not there is a feed, so a feed that has gone
    // in mid-drag does not leave the button off.
    if (Button) {
        Button->SetEnabled(true);
    }
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->OnEndDrag(event);
    }
}

} // namespace Vantreel
