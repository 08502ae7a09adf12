/*
 * Holds the client's picture of one island and keeps it in step with the server's answers. An
 * answer is read from JSON, stripped of null objects and passed to UpdateFrom, which turns down
 * outdated versions, merges the lists and calls ConnectWithConfig to link them to the island's
 * configuration and prune what it does not know. Events are merged last, by id. The Find methods
 * search the merged lists and give null when nothing matches. The two free functions check an
 * answer by its ids and throw JsonError.
 */
#include "metagame/island/IslandState.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "network/json/HttpDateTimeConvertor.h"

namespace Vantreel {

JSON_MEMBERS(IslandState, json) {
    json.MEMBER(IslandId, "islandId");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Version, "entityVersion");
    json.MEMBER(FriendInvites, "friendInvites");
    json.MEMBER(Locations, "locations");
    json.MEMBER(Hordes, "hordes");
    json.MEMBER(PlayerCamps, "playerCamps");
    json.MEMBER(Messages, "messagePings");
    json.MEMBER(Events, "islandEvents");
    json.MEMBER(KickVotes, "kickVotes");
    json.MEMBER(EventHordes, "eventHordes");
    json.MEMBER(CurrentLevel, "currentLevel");
    json.MEMBER(Progress, "progress");
    json.MEMBER(Reservations, "reservations");
    json.MEMBER(CreatedAt, "createdAt", HttpDateTimeConvertor());
    json.MEMBER(UpdatedAt, "updatedAt", HttpDateTimeConvertor());
    // Merging and connecting dereference the entries of these lists without a check, so nulls must
    // go first. Events are not covered, because FilterAndMergeEvents skips null events itself.
    json.AfterRead(&IslandState::DropNullObjects);
}

// With the island id empty, IsOutdated is false, so the next state is accepted whatever its
// version.
void IslandState::Invalidate() {
    IslandId.clear();
    ConfigId.clear();
    Config = nullptr;
}

void IslandState::Reset() {
    // Merging an empty list would leave the relevant events in place, so they are cleared by hand.
    Events.clear();
    // Its empty island id never equals that of a valid island, so version 0 is not taken for
    // outdated. Its empty config id makes ConnectWithConfig set Config to null and return without
    // a signal.
    IslandState empty;
    UpdateFrom(empty);
}

void IslandState::UpdateFrom(IslandState& islandState) {
    if (&islandState == this) {
        return;
    }
    // Must come before the first assignment, so that a rejected state changes nothing here.
    if (IsOutdated(islandState)) {
        Island::Client().RequestCurrentState();
        return;
    }

    IslandId = islandState.IslandId;
    ConfigId = islandState.ConfigId;
    CurrentLevel = islandState.CurrentLevel;
    Version = islandState.Version;
    CreatedAt = islandState.CreatedAt;
    UpdatedAt = islandState.UpdatedAt;
    Progress = islandState.Progress;
    Reservations = islandState.Reservations;

    constexpr bool FullSync = true;
    StateMerger::Merge(Locations, islandState.Locations, FullSync);
    StateMerger::Merge(Hordes, islandState.Hordes, FullSync);
    StateMerger::Merge(PlayerCamps, islandState.PlayerCamps, FullSync);
    StateMerger::Merge(EventHordes, islandState.EventHordes, FullSync);
    // Needs the new ConfigId and the merged lists, as it links and prunes them in place.
    ConnectWithConfig();

    FilterAndMergeEvents(islandState.Events);
    FriendInvites = islandState.FriendInvites;
    KickVotes = islandState.KickVotes;
    Messages = islandState.Messages;
    if (!Messages.empty() && GlobalFeatureToggleConfig::Instance()->UseMessaging) {
        // Oldest first; messages with the same time keep the order in which they arrived.
        std::ranges::stable_sort(Messages, {}, &IslandMessage::SendTime);
    }
}

void IslandState::ConnectWithConfig() {
    Config =
        ConfigId.empty() ? nullptr : ContentManager::Load<IslandConfig>(WeakAssetReference::CreateFromGUID(ConfigId));
    // Without a configuration the lists stay as merged, unlinked and unpruned, and no signal is
    // fired.
    if (!Config) {
        return;
    }

    for (const Shared<IslandLocation>& location : Locations) {
        location->Connect(*this);
    }
    // A location whose Config is still null after Connect is unknown. It goes before the hordes
    // are connected, so that FindLocation no longer returns it.
    const std::size_t droppedLocations = std::erase_if(Locations, [](const auto& each) { return !each->Config; });
    ConnectHordes();
    if (droppedLocations > 0) {
        RemoveHordesWithoutLocation();
    }
    // Fired after the pruning, so that listeners see only what was kept.
    Signal<>::Fire(IslandStateChangedSignal{});
}

// Events already held are tested again first, since they may have stopped being relevant. With A
// and B held and B, C, C incoming, all relevant, B is replaced, the first C is added and the
// second C replaces it, so the result is 1.
int IslandState::FilterAndMergeEvents(const IslandEventList& updateFromEvents) {
    const auto isRelevant = [](const Shared<IslandEvent>& event) { return event && event->IsValidAndRelevant(); };
    std::erase_if(Events, std::not_fn(isRelevant));

    int addedEvents = 0;
    for (const Shared<IslandEvent>& event : updateFromEvents) {
        if (!isRelevant(event)) {
            continue;
        }
        if (const auto known = std::ranges::find(Events, event->Id, &IslandEvent::Id); known != Events.end()) {
            *known = event;
        } else {
            Events.push_back(event);
            ++addedEvents;
        }
    }
    std::ranges::stable_sort(Events, std::greater(), &IslandEvent::TimeStamp);
    return addedEvents;
}

// A pointer that already has the wanted id is kept without a search. An empty or unknown id leaves
// it null.
void IslandState::ConnectLocation(Shared<IslandLocation>& location, std::string_view locationId) const {
    if (locationId.empty()) {
        location = nullptr;
    } else if (!location || location->ConfigId != locationId) {
        location = FindLocation(locationId);
    }
}

Ref<IslandMissionConfig> IslandState::FindMissionConfig(std::string_view missionConfigId) const {
    return Config ? Config->FindMissionConfig(missionConfigId) : nullptr;
}

// A horde with a destination is passed over even if its LocationId matches.
Shared<IslandHorde> IslandState::FindHordeOnLocation(std::string_view locationId) const {
    return FindFirst(Hordes, [&](const IslandHorde& horde) {
        return horde.LocationId == locationId && horde.DestinationLocationId.empty();
    });
}

Shared<IslandHorde> IslandState::FindFirstSidemissionOfType(MissionGameMode gamemode) const {
    return FindFirst(Hordes, [&](const IslandHorde& horde) {
        const Ref<IslandMissionConfig> mission = horde.MissionConfig();
        return mission && mission->IsSideMission() && mission->GameMode() == gamemode;
    });
}

Shared<IslandHorde> IslandState::FindHorde(std::string_view objectId) const {
    return FindFirst(Hordes,
                     [&](const IslandHorde& horde) { return Strings::EqualsIgnoreCase(horde.ObjectID, objectId); });
}

// The camp is tied to the location by config id, so a null location or one that is no player camp
// gives null before the search.
Shared<IslandPlayerCamp> IslandState::FindPlayerCamp(const Shared<IslandLocation>& location) const {
    if (!location || !location->IsPlayerCamp()) {
        return nullptr;
    }
    return FindFirst(PlayerCamps, [&](const IslandPlayerCamp& camp) { return camp.LocationId == location->ConfigId; });
}

Shared<IslandPlayerCamp> IslandState::FindPlayerCampByProfileId(std::string_view playerProfileId) const {
    return FindFirst(PlayerCamps, [&](const IslandPlayerCamp& camp) { return camp.PlayerId == playerProfileId; });
}

// Compares case exactly, unlike FindHorde.
Shared<IslandLocation> IslandState::FindLocation(std::string_view locationConfigId) const {
    return FindFirst(Locations, [&](const IslandLocation& location) { return location.ConfigId == locationConfigId; });
}

void IslandState::DropNullObjects() {
    std::erase_if(Locations, std::logical_not());
    std::erase_if(Hordes, std::logical_not());
    std::erase_if(PlayerCamps, std::logical_not());
    std::erase_if(EventHordes, std::logical_not());
}

// If the first error comes in frame 120, that number is stored and further errors in frame 120 are
// logged too. From frame 121 on the answer is false, because neither Reset nor UpdateFrom clears
// the stored frame.
bool IslandState::ClaimErrorLog() {
    if (!_ErrorLogFrame) {
        _ErrorLogFrame = Time::FrameCount();
    }
    return _ErrorLogFrame == Time::FrameCount();
}

// Each island counts its own versions.
bool IslandState::IsOutdated(const IslandState& incoming) const {
    // With version 7 held, version 5 of the same island is outdated, but another 7 is merged
    // again. A different island passes even with version 1.
    return IsValid() && incoming.IslandId == IslandId && incoming.Version < Version &&
           GlobalFeatureToggleConfig::Instance()->UseEntityVersioning;
}

// Both kinds are connected before the test for a mission, and the flag tells Connect whether the
// horde belongs to an event. An event horde without an inner horde is dropped as well.
void IslandState::ConnectHordes() {
    for (const Shared<IslandHorde>& horde : Hordes) {
        horde->Connect(*this, false);
    }
    for (const Shared<EventHorde>& event : EventHordes) {
        if (event->IslandHorde) {
            event->IslandHorde->Connect(*this, true);
        }
    }
    const auto isUnknown = [](const Shared<IslandHorde>& horde) { return !horde || !horde->MissionConfig(); };
    std::erase_if(Hordes, isUnknown);
    std::erase_if(EventHordes, [&](const Shared<EventHorde>& event) { return isUnknown(event->IslandHorde); });
}

// Relies on the locations having been pruned already. EventHordes are not touched.
void IslandState::RemoveHordesWithoutLocation() {
    const std::size_t removed =
        std::erase_if(Hordes, [&](const auto& horde) { return !FindLocation(horde->LocationId); });
    if (removed > 0) {
        LogErrorOnce("Removed {0} hordes from invalid locations.", removed);
    }
}

void CheckIsIsland(const IslandState& state) {
    if (state.IslandId.empty() || state.ConfigId.empty()) {
        throw JsonError("The answer is no island: it lacks the island id or the config id.");
    }
}

// The order of the tests matters: both ids missing fails first, then a missing island id passes
// only with the placeholder config, and what remains must be a complete island with the joined id.
void CheckIsJoinedIsland(const IslandState& state) {
    if (state.IslandId.empty() && state.ConfigId.empty()) {
        throw JsonError("The answer is no island: it lacks the island id and the config id.");
    }
    if (state.IslandId.empty()) {
        // The server says "no island" with its placeholder island; any other config without an island is nonsense.
        if (!Strings::EqualsIgnoreCase(state.ConfigId, "emptyIsland")) {
            throw JsonError(Format("The answer names the config {0} without an island.", state.ConfigId));
        }
        return;
    }
    // The island id is known to be set here, so only a missing config id can still fail.
    CheckIsIsland(state);
    // Read once, so that the comparison and the message use the same id. If no island is joined,
    // the id is empty and any island in the answer is refused.
    if (const std::string joined = Island::JoinedIslandId(); state.IslandId != joined) {
        throw JsonError(Format("The answer is the island {0}, not the island {1} that the player has joined.",
                               state.IslandId, joined.empty() ? "(none)" : joined));
    }
}

} // namespace Vantreel
