/*
 * Fills the feed panel, tracks which events the player has seen and reacts to selection and
 * requests. Opening copies the model into _Events, and UpdateEventsUI merges in the profile's
 * events, cuts the result into groups and moves the seen time forward. UpdateNewEventsNotification
 * counts against the same seen time but does not advance it, and it also handles the raids among
 * the island's events. Both load the seen time first, since their counts depend on it. Later pages
 * arrive in RequestNextPageSuccess and go through the same grouping.
 */
#include "ui/system/feed/GameEventsUI.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/SurvivorConfig.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "ui/island/IslandHud.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandRaidFire.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIList.h"
#include "ui/system/feed/GameEventElement.h"
#include "ui/system/feed/GameEventsGroupElement.h"

#include <charconv>

namespace Vantreel {

REFLECT(GameEventsUI, type) {
    type.FIELD(TweenTarget).FIELD(_ScrollContent).FIELD(_WidgetList).FIELD(_LayoutGroup).FIELD(PendingEventRequest);
}

namespace {

/// Seconds of the slide in and out.
constexpr float SlideSeconds = 0.25f;

bool IsShown(const Shared<GameEvent>& event) {
    return event && event->IsValidAndRelevant();
}

bool Holds(const std::vector<Shared<GameEvent>>& events, const Shared<GameEvent>& event) {
    return std::ranges::find(events, event) != events.end();
}

/// None for a text that is no tick count of a date.
std::optional<DateTime> ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be a number within the range of dates: "12x" stops before the x and is
    // refused, as are negative and overflowing values.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime::FromTicks(ticks);
}

} // namespace

void GameEventsUI::WhenCreated() {
    Super::WhenCreated();
    // The signal is shared by the whole program, so WhenDestroyed has to remove this handler, or
    // it would be called on a destroyed menu.
    Signal<RequestBusyChangedSignal>::Event += {this, &GameEventsUI::OnRequestBusyChanged};
}

void GameEventsUI::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &GameEventsUI::OnRequestBusyChanged};
    Super::WhenDestroyed();
}

// Opening and closing

void GameEventsUI::OnShowing(const Model& model) {
    Super::OnShowing(model);
    if (PendingEventRequest) {
        // Busy changes are ignored while the menu is closed, so the indicator is brought up to
        // date on opening.
        PendingEventRequest->SetActive(_IsEventRequestPending());
    }
    // The copy holds the base type, which lets UpdateEventsUI add the profile's events to the
    // island's.
    _Events.assign(model.begin(), model.end());
    if (!_ScrollContent && _LayoutGroup) {
        _ScrollContent = _LayoutGroup->GetComponent<RectTransform>();
    }
    if (_LayoutGroup) {
        // Has to be read before SetScrollPos, because the spacing is part of the outer list's
        // step.
        _Spacing = _LayoutGroup->Spacing();
    }
    UpdateEventsUI(_Events);
    SetScrollPos(0);
    // Groups keep their scroll offset when they get a new model, so each one is put back to its
    // top here.
    for (const Ref<GameEventsGroupElement>& group : Groups()) {
        group->ScrollPos = 0;
        group->SnappedPos = Vector3();
    }
}

void GameEventsUI::OnHiding() {
    Super::OnHiding();
    DeselectCurrentSelected();
}

void GameEventsUI::InitTween() {
    if (_InitializedTween || !TweenTarget) {
        return;
    }
    // The resting place is measured once, before the first slide moves the panel. Measured again
    // later, the hidden place could be mistaken for the visible one. A panel of width 600 resting
    // at x 0 hides at x -600.
    _InitializedTween = true;
    _VisiblePos = TweenTarget->AnchoredPosition();
    _HiddenPos = _VisiblePos - Vector2(TweenTarget->GetRect().width, 0);
}

Tween GameEventsUI::PlayShowTween() {
    InitTween();
    if (!TweenTarget) {
        return {};
    }
    // Starts from the hidden place wherever an earlier slide left the panel. PlayHideTween does
    // the same from the visible place.
    TweenTarget->SetAnchoredPosition(_HiddenPos);
    return Tweens::MoveAnchored(TweenTarget, _VisiblePos, SlideSeconds).SetUnscaled();
}

Tween GameEventsUI::PlayHideTween() {
    InitTween();
    if (!TweenTarget) {
        return {};
    }
    TweenTarget->SetAnchoredPosition(_VisiblePos);
    return Tweens::MoveAnchored(TweenTarget, _HiddenPos, SlideSeconds).SetUnscaled();
}

// Grouping

void GameEventsUI::UpdateEventsUI(std::vector<Shared<GameEvent>>& eventList) {
    FetchTimeOfLastSeenEvents();
    std::vector<GameEventsGroupElement::Model> groups;
    GameEventsGroupElement::Model rewards(DateTime::MinValue());
    bool addedPlayerEvent = false;
    for (const Shared<GameEvent>& event : PlayerProfile::Client().Events()) {
        if (!IsShown(event)) {
            continue;
        }
        // Rewards stay out of eventList, so the unseen count below does not include them and
        // opening the feed does not take them off the badge.
        if (!event->RewardId.empty()) {
            if (!Holds(rewards.Events, event)) {
                rewards.Events.push_back(event);
            }
        } else if (!Holds(eventList, event)) {
            // The list passed in is usually _Events, which lives on between calls, so an event
            // added by an earlier call must not be added again.
            eventList.push_back(event);
            addedPlayerEvent = true;
        }
    }
    if (!rewards.Events.empty()) {
        // Goes in before the days are built, which makes the rewards the first group whenever
        // there are any.
        groups.push_back(std::move(rewards));
    }
    if (addedPlayerEvent) {
        // Newest first, with events of equal time left in their order. Null entries count as the
        // minimum date and end up last.
        std::ranges::stable_sort(eventList, std::greater(), [](const Shared<GameEvent>& event) {
            return event ? event->TimeStamp : DateTime::MinValue();
        });
    }
    int unseen = 0;
    DateTime latest = DateTime::MinValue();
    for (const Shared<GameEvent>& event : eventList) {
        if (!IsShown(event)) {
            continue;
        }
        const DateTime day = event->TimeStamp.Date();
        // Only the last group is compared, so the list has to be in time order. Tuesday 18:00,
        // Tuesday 09:00 and Monday 22:00 give two groups. The reward group carries the minimum
        // date, so an ordinary day opens its own group after it.
        if (groups.empty() || groups.back().Date != day) {
            groups.emplace_back(day);
        }
        groups.back().Events.push_back(event);
        // These events stop being new once the feed shows them. A badge of 5 made of 3 such events
        // and 2 rewards drops to 2.
        if (event->TimeStamp > _TimeOfLastSeenEvent) {
            ++unseen;
        }
        latest = std::max(latest, event->TimeStamp);
    }
    if (_WidgetList) {
        _WidgetList->Show(groups);
    }
    const Ref<IslandHud> hud = IslandHud::Instance();
    // Without a HUD the seen time is neither advanced nor stored, so the events still count as new
    // later.
    if (!hud) {
        return;
    }
    // The badge may not have been counted yet, and never shows less than nothing.
    _NewEvents = std::max(0, _NewEvents - unseen);
    hud->UpdateNewEventsNotification(_NewEvents);
    if (latest > _TimeOfLastSeenEvent) {
        _TimeOfLastSeenEvent = latest;
    }
    // The island id is stored beside the time so that FetchTimeOfLastSeenEvents can tell when the
    // time belongs to another island.
    ServerSavegame::SetString(LastReceivedEventsIslandIdKey, Island::Client().IslandId());
    ServerSavegame::SetString(LastReceivedEventsUIKey, Format("{0}", _TimeOfLastSeenEvent.Ticks()));
}

// The seen time and the badge

void GameEventsUI::FetchTimeOfLastSeenEvents() {
    const std::string& islandId = Island::Client().IslandId();
    // The current id is also the fallback, so a savegame without an entry counts as a match. On a
    // mismatch the seen time returns to the minimum, and the events of this island count as
    // unseen.
    if (ServerSavegame::GetString(LastReceivedEventsIslandIdKey, islandId) != islandId) {
        _TimeOfLastSeenEvent = DateTime::MinValue();
        return;
    }
    // A time already in memory wins over the stored one. The savegame is read only while the time
    // is still at its minimum, and unreadable text leaves it there.
    if (_TimeOfLastSeenEvent != DateTime::MinValue()) {
        return;
    }
    if (const std::optional<DateTime> stored = ParseTicks(ServerSavegame::GetString(LastReceivedEventsUIKey, "0"))) {
        _TimeOfLastSeenEvent = *stored;
    }
}

void GameEventsUI::UpdateNewEventsNotification() {
    const IslandEventList islandEvents = Island::Client().GetAllEvents();
    FetchTimeOfLastSeenEvents();
    _NewEvents = 0;
    for (const Shared<GameEvent>& event : PlayerProfile::Client().Events()) {
        // A reward counts however old it is, while other events count only when newer than the
        // seen time.
        if (IsShown(event) && (!event->RewardId.empty() || event->TimeStamp > _TimeOfLastSeenEvent)) {
            ++_NewEvents;
        }
    }
    for (const Shared<IslandEvent>& event : islandEvents) {
        if (!event || !event->IsValidAndRelevant()) {
            continue;
        }
        if (event->Type == GameEvent::EventType::Raid) {
            if (const auto raid = event.As<PlayerCampRaidEvent>()) {
                // Runs for raids the player has already seen too. ShowRaidFireAtCamp makes its own
                // check against the seen time.
                SurvivorConfig::KillSurvivorIfNeeded(*raid);
                ShowRaidFireAtCamp(*raid);
            }
        }
        if (event->TimeStamp > _TimeOfLastSeenEvent) {
            ++_NewEvents;
        }
    }
    if (const Ref<IslandHud> hud = IslandHud::Instance()) {
        hud->UpdateNewEventsNotification(_NewEvents);
    }
}

void GameEventsUI::ShowRaidFireAtCamp(const PlayerCampRaidEvent& raid) const {
    const Ref<IslandVisual> visual = IslandVisual::Current();
    if (!visual || raid.TimeStamp <= _TimeOfLastSeenEvent) {
        return;
    }
    const DateTime now = Session::ServerTime();
    const bool ownCamp = raid.PlayerProfileId == PlayerProfile::Client().Id();
    // A raid on another camp 60 seconds ago still lights a fire, one 120 seconds ago does not. The
    // player's own camp has no such limit as long as the raid is unseen.
    if (!ownCamp && (now - raid.TimeStamp).TotalSeconds() > OtherCampRaidFireSeconds) {
        return;
    }
    // A fire already found for this profile is used again, and only its notice time is renewed.
    Ref<IslandRaidFire> fire = visual->GetIslandRaidFire(raid.PlayerProfileId);
    if (!fire) {
        const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
        const Ref<SceneObject> made =
            visuals ? ContentManager::Instantiate<SceneObject>(visuals->IslandRaidEventPrefab) : nullptr;
        fire = made ? made->GetComponent<IslandRaidFire>() : nullptr;
        if (!fire) {
            return;
        }
        made->SetName("IslandRaidFire " + raid.Id);
        made->GetTransform().SetParent(visual->SpawnedLocations(), EKeep::World);
        const Ref<IslandConfig> config = visual->IslandConfig();
        if (config) {
            made->GetTransform().SetPosition(config->GetAbsolutePositionForFindLocation(raid.LocationId, false));
        }
        fire->PlayerID = raid.PlayerProfileId;
        fire->IslandId = Island::Client().IslandId();
        // Enabled last, when the ids and the position are already set.
        fire->SetEnabled(true);
    }
    fire->NoticeTime = now;
}

// Requests

bool GameEventsUI::_IsEventRequestPending() {
    // The result is also kept for OnDrag, which asks for no further page while it is true.
    _WasEventRequestPending = Island::Client().CheckIfCanRequestIslandEvents(1, 1).Busy;
    return _WasEventRequestPending;
}

void GameEventsUI::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown() && PendingEventRequest) {
        PendingEventRequest->SetActive(_IsEventRequestPending());
    }
}

void GameEventsUI::RequestNextPageSuccess(const std::vector<Shared<IslandEvent>>& eventList) {
    if (PendingEventRequest) {
        PendingEventRequest->SetActive(false);
    }
    if (eventList.empty()) {
        return;
    }
    for (const Shared<IslandEvent>& event : eventList) {
        // Compared by id, because the same event may arrive as a different object. Each new event
        // joins _Events at once, so a repeat within the page is dropped as well.
        const bool known = std::ranges::any_of(
            _Events, [&](const Shared<GameEvent>& shown) { return shown && event && shown->Id == event->Id; });
        if (event && !known) {
            _Events.push_back(event);
        }
    }
    UpdateEventsUI(_Events);
    // Keeps the player's place, but clamps and snaps it again for the new number of groups.
    SetScrollPos(_ScrollPos);
}

// Selection and the map

void GameEventsUI::SelectEvent(Ref<GameEventElement> element) {
    // Clears the earlier selection and its map marker first, so at most one row is selected.
    DeselectCurrentSelected();
    _SelectedEvent = element;
}

void GameEventsUI::DeselectCurrentSelected() {
    if (!_SelectedEvent) {
        return;
    }
    _LocationMarkerHandle.Stop(false);
    _SelectedEvent->Deselect();
    _SelectedEvent = nullptr;
}

void GameEventsUI::ShowEventLocation(Vector3 position) {
    // The old marker has to stop before its handle is overwritten, since nothing else here could
    // stop it afterwards.
    _LocationMarkerHandle.Stop(false);
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return;
    }
    _LocationMarkerHandle =
        EffectManager::CreateInstance(visuals->IslandEventLocationIndicator, position, Quaternion::Identity);
    if (_LocationMarkerHandle) {
        _LocationMarkerHandle.Play();
    }
}

Vector2 GameEventsUI::GetFreeSpaceCenterPosition(float yOffset) const {
    const float width = TweenTarget ? TweenTarget->SizeDelta().x : 0.0f;
    const Ref<Canvas> canvas = GetCanvas();
    // The panel's width is in canvas units and the scale factor turns it into pixels. A width of
    // 600 at scale 1.5 covers 900 pixels, so on a screen 1920 wide the middle of the rest is at
    // 1410.
    const float panel = width * (canvas ? canvas->ScaleFactor() : 1.0f);
    const Ref<Camera> camera = Camera::Main();
    const auto screenWidth = static_cast<float>(camera ? camera->PixelWidth() : Screen::Width());
    return {panel + (screenWidth - panel) / 2, static_cast<float>(Screen::Height()) / 2 - yOffset};
}

} // namespace Vantreel
