/*
 * Holds the client's one `Island` and answers questions about it from the last merged state,
 * without sending a request. `Client` creates the object on first use and an application restart
 * replaces it. New state comes in through `UpdateFrom`, which drops the feed position if the
 * island is a different one, merges, and then publishes the joined id. That id is kept apart from
 * the rest, behind a mutex, so that other threads can read it.
 */
#include "metagame/island/Island.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/core/Immortal.h"
#include "engine/text/Strings.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "network/session/SessionSignals.h"

namespace Vantreel {
namespace {

std::unique_ptr<Island>& ClientSlot() {
    return Immortal<std::unique_ptr<Island>>();
}

// Guards `JoinedIsland` alone. The state inside `Island` has no lock, so other threads should go
// through `JoinedIslandId`.
std::mutex JoinedIslandMutex;
std::string JoinedIsland;

std::vector<Ref<IslandConfig>> IslandsOnMap() {
    const Ref<ArchipelagoConfig> archipelago = ShownMap::Archipelago();
    return archipelago ? archipelago->Islands() : std::vector<Ref<IslandConfig>>();
}

} // namespace

RESET_STATIC(ApplicationRestart, Island::ReplaceClient);

Island& Island::Client() {
    if (!ClientSlot()) {
        ReplaceClient();
    }
    return *ClientSlot();
}

// Destroys the previous island, so a reference obtained from `Client` must not be kept across a
// restart. The new one has no connection until `SetRemoteIsland` is called.
void Island::ReplaceClient() {
    ClientSlot() = std::make_unique<Island>();
    PublishJoinedIsland({});
}

// Returns a copy made under the lock; a reference would be read after the lock is released.
std::string Island::JoinedIslandId() {
    const std::scoped_lock lock(JoinedIslandMutex);
    return JoinedIsland;
}

void Island::PublishJoinedIsland(std::string islandId) {
    const std::scoped_lock lock(JoinedIslandMutex);
    JoinedIsland = std::move(islandId);
}

int Island::GetIslandIndex(Ref<IslandConfig> islandConfig) {
    const std::vector<Ref<IslandConfig>> islands = IslandsOnMap();
    // Compares ids and not pointers, so another instance with the same id is found. A null
    // argument matches nothing and gives -1.
    const auto found = std::ranges::find_if(
        islands, [&](Ref<IslandConfig> each) { return islandConfig && each->ConfigId() == islandConfig->ConfigId(); });
    return found == islands.end() ? -1 : static_cast<int>(found - islands.begin());
}

// Accepts the -1 of `GetIslandIndex` and answers it with null, like any other position off the
// map.
Ref<IslandConfig> Island::GetIslandConfig(int islandToFind) {
    const std::vector<Ref<IslandConfig>> islands = IslandsOnMap();
    return islandToFind >= 0 && islandToFind < std::ssize(islands) ? islands[islandToFind] : nullptr;
}

Island::Island() {
    Signal<ServerIslandUpdateEvent>::Event += DontUnregisterOnLoad(this, &Island::OnServerUpdateIslandEvent);
    Signal<IapPurchaseProductSuccessfulSignal>::Event += DontUnregisterOnLoad(this, &Island::OnPurchasedSuccessful);
}

void Island::UpdateFrom(IslandState& island) {
    // Must come before the merge, which may change the id compared here. Page numbers of one
    // island's feed mean nothing for another's.
    if (island.IslandId != IslandId()) {
        _EventPages = {};
    }
    _ClientState.UpdateFrom(island);
    // Publishes the id that the state holds after the merge, not the one that was passed in.
    PublishJoinedIsland(IslandId());
}

void Island::UpdateClientState(IslandState& islandState, const DoneCallback& onSuccess) {
    UpdateFrom(islandState);
    onSuccess();
}

// Leaves the connection and the reserved island's id as they are.
void Island::Reset() {
    _EventPages = {};
    _ClientState.Reset();
    PublishJoinedIsland({});
}

int Island::CurrentDay() const {
    return GlobalFeatureToggleConfig::Instance()->UseCampLevels ? PlayerProfile::Client().CampLevel() : CurrentLevel();
}

Ref<IslandSpawnConfig> Island::CurrentSpawnConfig() const {
    return Config() ? GetSpawnConfigForCampLevel(CurrentDay()) : nullptr;
}

Ref<IslandSpawnConfig> Island::GetSpawnConfigForCampLevel(int campLevel) const {
    // The empty list has to be caught here, because the clamp below needs an upper bound of at
    // least 1.
    if (!Config() || Config()->SpawnConfigs.empty()) {
        return nullptr;
    }
    const auto& byLevel = Config()->SpawnConfigs;
    // Levels count from 1 and indices from 0. With 5 entries, level 0 gives index 0, level 3 gives
    // index 2 and level 9 gives index 4.
    return byLevel[std::clamp(campLevel, 1, static_cast<int>(byLevel.size())) - 1];
}

int Island::ZombieLevel() const {
    const Ref<IslandSpawnConfig> spawnConfig = CurrentSpawnConfig();
    return spawnConfig ? spawnConfig->ZombieLevel : 0;
}

int Island::SideMissionPerRarityTrapLevelOffset(const CampItem& campItem) const {
    const Ref<IslandSpawnConfig> spawnConfig = CurrentSpawnConfig();
    const Ref<GameItemConfig> item = campItem.Config();
    if (!spawnConfig || !item || item->Type != EItemType::Trap) {
        return 0;
    }
    const std::vector<int>& offsets = spawnConfig->SideMissionPerRarityTrapLevel;
    const auto rarity = static_cast<std::size_t>(item->RarityType);
    // The list may be shorter than the range of rarities: with 3 offsets, rarity 2 reads the last
    // one and rarity 3 gets 0.
    return rarity < offsets.size() ? offsets[rarity] : 0;
}

bool Island::HasAutoStartHorde() const {
    return std::ranges::any_of(Hordes(), [](const Shared<IslandHorde>& horde) {
        return horde->MissionConfig() && horde->MissionConfig()->AutoStart;
    });
}

Shared<IslandHorde> Island::FindHorde(std::string_view objectId) const {
    // The island's own hordes go first, so an event horde is considered only when none of them has
    // the id.
    if (Shared<IslandHorde> horde = _ClientState.FindHorde(objectId)) {
        return horde;
    }
    const Shared<EventHorde> event = FindEventHorde(objectId);
    return event ? event->IslandHorde : nullptr;
}

Shared<EventHorde> Island::FindEventHorde(std::string_view eventHordeId) const {
    return FindFirst(EventHordes(),
                     [&](const EventHorde& event) { return Strings::EqualsIgnoreCase(event.ObjectID, eventHordeId); });
}

Shared<IslandLocation> Island::FindLocation(std::string_view configId) const {
    return FindFirst(Locations(), [&](const IslandLocation& location) {
        return Strings::EqualsIgnoreCase(location.ConfigId, configId);
    });
}

bool Island::HasTryLeftForEventHorde(const PlayerProfile& profile, std::string_view eventHordeId) const {
    const Shared<EventHorde> event = FindEventHorde(eventHordeId);
    return event && event->HasTryLeft(profile);
}

Shared<IslandPlayerCamp> Island::FindPlayerCamp(const Shared<IslandLocation>& location) const {
    return _ClientState.FindPlayerCamp(location);
}

Shared<IslandPlayerCamp> Island::FindPlayerCampByProfileId(std::string_view playerProfileId) const {
    return _ClientState.FindPlayerCampByProfileId(playerProfileId);
}

Shared<IslandHorde> Island::FindFirstSidemissionOfType(MissionGameMode gamemode) const {
    return _ClientState.FindFirstSidemissionOfType(gamemode);
}

// A raid is recognised by place: it is the horde standing on the location of the player's camp.
// Without a camp the answer is null.
Shared<IslandHorde> Island::FindHordeRaidingPlayer(const PlayerProfile& player) const {
    const Shared<IslandPlayerCamp> camp = FindPlayerCampByProfileId(player.PlayerProfileId());
    return camp ? _ClientState.FindHordeOnLocation(camp->LocationId) : nullptr;
}

bool Island::DidPlayerInvite(std::string_view inviteRecieverId) const {
    return std::ranges::any_of(FriendInvites(), [&](const IslandFriendInvite& invite) {
        return invite.IsValid() && invite.PlayerProfileId == inviteRecieverId &&
               invite.InviteSenderProfileId == PlayerProfile::Client().PlayerProfileId();
    });
}

Shared<IslandEvent> Island::GetFirstEventOfType(GameEvent::EventType type) const {
    return FindFirst(GetAllEvents(), [&](const IslandEvent& event) { return event.Type == type; });
}

Shared<IslandEvent> Island::GetFirstEventOfType(GameEvent::EventType type, std::string_view playerProfileId) const {
    return FindFirst(GetAllEvents(), [&](const IslandEvent& event) {
        // The list holds events through their base type, and only this derived type names a
        // player. An event of the right type that names none is passed over.
        const auto* const related = dynamic_cast<const PlayerRelatedIslandEvent*>(&event);
        return event.Type == type && related && related->PlayerProfileId == playerProfileId;
    });
}

std::optional<KickVote> Island::GetVotingForPlayer(std::string_view playerIdToKick) const {
    for (const KickVote& vote : _ClientState.KickVotes) {
        // The state is stored as text, hence the comparison with the enum's name. An expired vote
        // is ruled out even if it still says started.
        const bool isRunning = !vote.IsExpited() && vote.VoteState == EnumName(KickVote::EState::STARTED);
        if (vote.IsValid() && vote.PlayerProfileId == playerIdToKick && isRunning) {
            // Hands out a copy, which stays usable when a later merge changes the list.
            return vote;
        }
    }
    return std::nullopt;
}

} // namespace Vantreel
