/*
 * Turns horde data read from JSON into something that can be shown and fought. Connect has to run
 * once the data is there: it resolves location, mission, mutation and boss ids into the objects on
 * which the destination, mission and boss getters depend. GetGameMainParameters then packs what
 * the fight needs and GetMetaGameParameters what the session around it needs, both asking
 * GetPlayerCampBeingClose whose camp is at stake. EventHorde wraps one such horde with a lifetime
 * and the ids of those who have used their try. Several methods read the client's own island and
 * profile or the server time rather than arguments.
 */
#include "metagame/island/IslandHorde.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/SessionData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

template <class T>
Ref<T> LoadByGuid(const std::string& guid) {
    return ContentManager::Load<T>(WeakAssetReference::CreateFromGUID(guid));
}

} // namespace

// Only ids and guids are bound. The references that Connect resolves, and the flags IsEventHorde
// and IsDying, have no member here and so are not filled by reading.
JSON_MEMBERS(IslandHorde, json) {
    json.Extends<BaseIslandObject>();
    json.MEMBER(DestinationLocationId, "destinationLocationId");
    json.MEMBER(PredictedPathLocationIds, "pathToPlayerCamp");
    json.MEMBER(PlayerCampLocationToAttack, "playerCampLocationToAttack");
    json.MEMBER(SceneId, "sceneId");
    json.MEMBER(CurrentPlayerMissionConfigId, "missionConfigId");
    json.MEMBER(PlayerIdToMissionConfigId, "missionConfigIdsPerPlayer");
    json.MEMBER(HordeSeed, "hordeSeed");
    json.MEMBER(AttackedByPlayerId, "attackedByPlayerId");
    json.MEMBER(AttackTime, "attackTime", HttpDateTimeConvertor());
    json.MEMBER(ArrivalTime, "arrivalTime", HttpDateTimeConvertor());
    json.MEMBER(Rewards, "rewards");
    json.MEMBER(ExpiresAt, "expiresAt", HttpDateTimeConvertor());
    json.MEMBER(HordeSpeed, "speed");
    json.MEMBER(_MutationGuids, "mutationGuids");
    json.MEMBER(_BossConfigGuid, "bossHordeModuleGuid");
    json.MEMBER(HordeHealth, "hordeHealth");
    json.MEMBER(MutationType, "mutationType");
    json.MEMBER(HordeLevel, "hordeLevel");
    json.MEMBER(MutationStartedAt, "mutationStartedAt");
    json.MEMBER(XP, "xp");
}

JSON_MEMBERS(EventHorde, json) {
    json.Extends<BaseIslandObject>();
    json.MEMBER(IslandHorde, "islandHordeResponse");
    json.MEMBER(Participants, "participants");
    json.MEMBER(SpawnedAt, "spawnedAt", HttpDateTimeConvertor());
}

IslandHorde::IslandHorde(std::string objectID, std::string locationId, std::string missionConfigId)
    : CurrentPlayerMissionConfigId(std::move(missionConfigId)), HordeSeed(_Random.Next()) {
    // These two members are inherited, so they cannot stand in the initializer list above.
    ObjectID = std::move(objectID);
    LocationId = std::move(locationId);
}

std::string IslandHorde::MissionName() const {
    return MissionConfig() ? MissionConfig()->Name() : "<unknown>";
}

bool IslandHorde::IsEndFightHorde() const {
    return MissionConfig() && MissionConfig()->GameMode() == MissionGameMode::EndFight;
}

bool IslandHorde::ShouldRewardBox() const {
    return MissionConfig() && MissionConfig()->ShouldRewardBox(MutationType);
}

// The factor grows linearly with the local player's camp level: 0.25 in the island config at camp
// level 4 gives 1. It is 0 until Connect has loaded a boss.
float IslandHorde::GetBossHordeHPScaling() const {
    if (!IsBoss()) {
        return 0;
    }
    return Island::Client().Config()->BossHordeHPScaling * static_cast<float>(PlayerProfile::Camp().CampLevel());
}

bool IslandHorde::IsAttackedByOtherPlayer(std::string_view playerId) const {
    return IsAttackedByPlayer() && AttackedByPlayerId != playerId;
}

bool IslandHorde::IsAttackedByOtherPlayer() const {
    return IsAttackedByOtherPlayer(PlayerProfile::Client().PlayerProfileId());
}

// A horde without a destination belongs to the camp at its location, if there is one. On the road,
// the threshold applies from both ends: with 0.75, progress 0.8 gives the destination's camp,
// progress 0.2 the camp it left (1 - 0.2 = 0.8), and 0.5 gives none. The result can be null in
// each case.
Shared<IslandPlayerCamp> IslandHorde::GetPlayerCampBeingClose(const Island& island) const {
    Shared<IslandPlayerCamp> campHere = island.FindPlayerCamp(Location);
    if (!Location || !HasDestination()) {
        return campHere;
    }
    // With the toggle off, a moving horde is close to no camp, wherever it is on its road.
    if (!GlobalFeatureToggleConfig::Instance()->FeatureToggleHordeInRangeDefendingOtherPlayer) {
        return nullptr;
    }
    const float threshold = MetaGameGlobalConfig::Instance()->HordeCloseToCampValue;
    const float progress = RoadProgress();
    if (Shared<IslandPlayerCamp> campThere = island.FindPlayerCamp(DestinationLocation);
        campThere && progress >= threshold) {
        return campThere;
    }
    return threshold <= 1 - progress ? campHere : nullptr;
}

bool IslandHorde::CountsAsDefendingOtherPlayer() const {
    const Shared<IslandPlayerCamp> camp = GetPlayerCampBeingClose(Island::Client());
    return camp && camp->PlayerId != PlayerProfile::Client().PlayerProfileId();
}

IslandHorde::AttackRequirements IslandHorde::AreAttackRequirementsFullfilled() const {
    const float multiplier = MetaGameGlobalConfig::Instance()->GetHordeRequirementsMultiplier(MutationType);
    AttackRequirements result;
    for (const GameItemRequirement& requirement : Island::Client().GetMissionRequirements(*this)) {
        const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(requirement.ItemConfigId());
        const int needed = Math::RoundToInt(multiplier * static_cast<float>(requirement.Amount));
        // A maximum of 0 or less is not taken as a cap. This check has to come before the one
        // below, which leaves the loop.
        if (item && item->MaxAmount() > 0 && item->MaxAmount() < needed) {
            result.Fullfillable = false;
        }
        if (!item || item->Amount() < needed) {
            result.Fullfilled = false;
            break;
        }
    }
    return result;
}

GameMainParameters IslandHorde::GetGameMainParameters(const Island& island) const {
    GameMainParameters parameters(MissionConfig(), {}, ELevelMode::FightHorde);
    parameters.HordeSeed = HordeSeed;
    parameters.IslandHordeId = ObjectID;
    parameters.TrapLimit = island.CurrentSpawnConfig()->TrapLimit;
    parameters.Mutations = Mutations;
    parameters.MutationType = MutationType;
    parameters.BossConfig = BossConfig;
    parameters.BossHealthBonusFactor = GetBossHordeHPScaling();
    if (const Shared<IslandPlayerCamp> camp = GetPlayerCampBeingClose(island)) {
        parameters.CampPlayerId = camp->PlayerId;
    }
    if (IsEventHorde) {
        // The horde has no link back to the event that wraps it, so the event is found through the
        // id of its inner horde, ignoring case. If none matches, the event id stays empty.
        const Shared<EventHorde> event = FindFirst(island.EventHordes(), [&](const EventHorde& each) {
            return each.IslandHorde && Strings::EqualsIgnoreCase(each.IslandHorde->ObjectID, ObjectID);
        });
        parameters.EventHordeId = event ? event->ObjectID : std::string();
    }
    return parameters;
}

// Needs a resolved mission config, because it is dereferenced without a check. The defence flag is
// judged on the client's island, not on one passed in.
Shared<SessionData> IslandHorde::GetMetaGameParameters() const {
    const auto data = MakeShared<SessionData>();
    data->MissionObjectId = ObjectID;
    data->MissionConfig = MissionConfig();
    data->LocationId = LocationId;
    data->HordeLevel = HordeLevel;
    data->MissionLocationPosition = PositionOnMap();
    data->BossConfig = BossConfig;
    data->IsSideMission = MissionConfig()->IsSideMission();
    data->IsCampDefenseMission = CountsAsDefendingOtherPlayer();
    return data;
}

// Can run repeatedly on the same horde: locations and the missions per player are looked up again,
// while the player's own mission, the mutations and the boss are loaded only when the resolved
// config does not match the id.
void IslandHorde::Connect(IslandState& islandState, bool isEventHorde) {
    islandState.ConnectLocation(DestinationLocation, DestinationLocationId);
    islandState.ConnectLocation(Location, LocationId);
    IsEventHorde = isEventHorde;

    // Cleared first so that players who are no longer in the id map do not keep an old entry.
    PlayerIdToMissionConfig.clear();
    for (const auto& [playerId, missionId] : PlayerIdToMissionConfigId) {
        PlayerIdToMissionConfig[playerId] = islandState.FindMissionConfig(missionId);
    }

    // Spares the asset loads below. UpdateFrom also copies the resolved config, so data from a
    // horde that was not yet connected brings a null one and gets past this check.
    if (MissionConfig() && MissionConfig()->ConfigId() == MissionConfigId()) {
        return;
    }
    CurrentPlayerMissionConfig = islandState.FindMissionConfig(MissionConfigId());
    // An unknown id leaves the config null, and this method only logs it. MissionName,
    // IsEndFightHorde and ShouldRewardBox cope with that.
    if (!CurrentPlayerMissionConfig) {
        islandState.LogErrorOnce("Removing Invalid Horde {0} with config {1}.", ObjectID, MissionConfigId());
    }
    LoadMutationsAndBoss();
}

void IslandHorde::UpdateFrom(const IslandHorde& other) {
    // These two flags are client state that the other horde does not know, so they are saved
    // across the assignment. All else is overwritten, resolved references included, which is why
    // Connect has to follow when the other horde was not connected.
    const bool isDying = IsDying;
    const bool isEventHorde = IsEventHorde;
    *this = other;
    IsDying = isDying;
    IsEventHorde = isEventHorde;
}

// Derives progress from the time left, as no departure time is used. A road of 4 hours at game
// speed 2 takes 2 hours, so half an hour before arrival the result is 1 - 0.5 / 2 = 0.75. The
// clamp keeps a late horde at 1 and one with more time left than the road takes at 0.
float IslandHorde::RoadProgress() const {
    const float roadHours =
        MetaGameGlobalConfig::Instance()->RoadDurationInHours / MetaGameGlobalConfig::ServerGameSpeed;
    const auto hoursLeft = static_cast<float>((ArrivalTime - Session::ServerTime()).TotalHours());
    return Math::Clamp01(1 - hoursLeft / roadHours);
}

// Prefers the place where the map currently shows the horde, which may lie on a road, and falls
// back to the position of its location.
Vector3 IslandHorde::PositionOnMap() const {
    if (const std::optional<Vector3> shown = ShownMap::HordePosition(ObjectID)) {
        return *shown;
    }
    return Island::Client().Config()->GetAbsolutePositionForFindLocation(LocationId, false);
}

void IslandHorde::LoadMutationsAndBoss() {
    Mutations.clear();
    for (const std::string& guid : _MutationGuids) {
        // A guid that yields no asset is dropped, so Mutations can be shorter than the list of
        // guids and holds no nulls.
        if (const Ref<BuffConfig> mutation = LoadByGuid<BuffConfig>(guid)) {
            Mutations.push_back(mutation);
        }
    }
    BossConfig = LoadByGuid<ZombieConfig>(_BossConfigGuid);
}

// Computed on demand from the island config, so it follows a change there. Spawned at 10:00 with a
// stay of 6 hours, it expires at 16:00 and IsExpired turns true just after that.
DateTime EventHorde::ExpiresAt() const {
    return SpawnedAt + TimeSpan::FromHours(Island::Client().Config()->EventHordeStaysForHours);
}

bool EventHorde::IsExpired() const {
    return ExpiresAt() < Session::ServerTime();
}

// True while the profile's id is not among the participants, and so also for an empty list. Case
// is ignored.
bool EventHorde::HasTryLeft(const PlayerProfile& profile) const {
    return std::ranges::none_of(Participants, [playerId = profile.PlayerProfileId()](const std::string& participant) {
        return Strings::EqualsIgnoreCase(participant, playerId);
    });
}

void EventHorde::UpdateFrom(const EventHorde& other) {
    *this = other;
}

} // namespace Vantreel
