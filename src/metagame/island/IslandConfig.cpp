/*
 * Binds island settings to asset reflection and to JSON, and answers questions derived from them:
 * which emergency-call value applies, where a location lies in the world, which mission has a
 * given id. The emergency-call getters prefer the island shown on the map and fall back to the
 * global configuration. Location lookups go through `Locations` by id or debug name, and a
 * location's world position is found by looking it up and then passing its relative position
 * through `ToAbsolutePosition`. The verification functions report problems through `Dbg::Error`
 * and leave the data as it is.
 */
#include "metagame/island/IslandConfig.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "engine/reflection/MathContent.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/IslandMissionTables.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {
namespace {

/// The value of the island that the map shows, if that sets one.
template <class T>
T CurrentOr(T IslandConfig::* field, T globalValue) {
    // A field counts as set only above 0, so the default of -1 and a plain 0 both select the
    // global value: with a global 5, an island value of 3 gives 3, while 0 or -1 gives 5. The
    // global value is used as it stands, even if it is not positive. Callers evaluate it before
    // this runs, so the global configuration is needed even when the island overrides it.
    const Ref<IslandConfig> current = IslandConfig::Current();
    return current && (*current).*field > 0 ? (*current).*field : globalValue;
}

// The bound itself is allowed: a multiplier of 1 passes a bound of 1, while 0.5 is reported.
void VerifyAtLeast(float value, float bound, int level, std::string_view name) {
    if (value < bound) {
        Dbg::Error(Format("The value of  Level {0} Horde Spawn {1} may not be smaller than {2}!", level, name, bound));
    }
}

} // namespace

REFLECT(HordeLevelSpawnData, type) {
    type.FIELD(spawnChance).FIELD(spawnMultiplier).FIELD(spawnIncrement);
}

// The keys are spelled out, so renaming a member leaves the JSON format unchanged, while changing
// a string here changes it.
JSON_MEMBERS(HordeLevelSpawnData, json) {
    json.MEMBER(spawnChance, "spawnChance");
    json.MEMBER(spawnMultiplier, "spawnMultiplier");
    json.MEMBER(spawnIncrement, "spawnIncrement");
}

REFLECT(StarterTrapData, type) {
    type.FIELD(Config).FIELD(Level).FIELD(Placement);
}

JSON_MEMBERS(StarterTrapData, json) {
    json.MEMBER(Level, "level");
    json.MEMBER(Placement, "placement");
    // The trap travels as an id computed from `Config`. Being write-only, it does not set `Config`
    // when JSON is read.
    json.WriteOnly("configId", &StarterTrapData::ConfigId);
}

// This list is wider than the JSON one below. The look, texts, position, rotation, camera bounds,
// mutation lists and `VisitCampMission` appear only here, so a new field that JSON must carry has
// to be added in both places.
REFLECT(IslandConfig, type) {
    type.FIELD(_ConfigId).FIELD(VisualModel).FIELD(IslandName).FIELD(Description).FIELD(MissionDescriptions);
    type.FIELD(StartAmountMetal).FIELD(Position).FIELD(yRotation).FIELD(CameraBoundsStart).FIELD(CameraBoundsEnd);
    type.FIELD(ArchipelagoBoundsRadius).FIELD(Locations).FIELD(Roads).FIELD(StarterTraps).FIELD(RescueSurvivorsGoal);
    type.FIELD(GoalType).FIELD(LeaveBehindThreshold).FIELD(LeftBehindWarningWhenRescued);
    type.FIELD(TwoStarMaxPlayTimeHours).FIELD(ThreeStarMaxPlayTimeHours).FIELD(Rewards).FIELD(Obsolete_TwoStarRewards);
    type.FIELD(Obsolete_OneStarRewards).FIELD(Mutations).FIELD(MutatedHordeMutations).FIELD(EliteHordeMutations);
    type.FIELD(BossHordeMutations).FIELD(BossHordeHPScaling).FIELD(BossConfigs).FIELD(BossDefeatedReward);
    type.FIELD(CampHordeSpawnCount).FIELD(SideMissionHordeSpawnCount).FIELD(CampHordeMaximumCount);
    type.FIELD(SideMissionHordeMaximumCount).FIELD(BossHordeSpawnCount).FIELD(MutatedHordeMax).FIELD(EliteHordeMax);
    type.FIELD(BossHordeMax).FIELD(ReactivateMissionChance).FIELD(SurvivorMissionChance).FIELD(LootMissionChance);
    type.FIELD(OnslaughtMissionChance).FIELD(IslandBossMission).FIELD(CampMissionRespawnTimeInMinutes);
    type.FIELD(SideMissionRespawnTimeInMinutes).FIELD(EventHordeSpawnAfterHours).FIELD(EventHordeStaysForHours);
    type.FIELD(SideMissionExpiresTimeInMinutes).FIELD(HordeSpawnThreshold).FIELD(VisitCampMission).FIELD(SpawnData);
    type.FIELD(HordePowerBaseline).FIELD(IslandMissionRequirements).FIELD(MissionRewards).FIELD(SpawnConfigs);
    type.FIELD(Difficulty).FIELD(UseStorageAmount).FIELD(MaxIslandProgressForMatchmaking);
    type.FIELD(MaxIslandDayForMatchMaking).FIELD(_ECRespawnTimeInHours).FIELD(ECSpawnCount).FIELD(_ECMaxCount);
    type.FIELD(ECPlayerCampMaxCount).FIELD(ECFriendCampMaxCount).FIELD(_ECInstantCost);
}

JSON_MEMBERS(IslandConfig, json) {
    // Goes through the accessors because the member is an asset reference, of which JSON carries
    // just the GUID string.
    json.Property("guid", &IslandConfig::ConfigId, &IslandConfig::SetConfigId);
    json.MEMBER(StartAmountMetal, "startAmountMetal");
    json.MEMBER(Locations, "locations");
    json.MEMBER(Roads, "roads");
    json.MEMBER(StarterTraps, "starterTraps");
    json.MEMBER(RescueSurvivorsGoal, "rescueSurvivorsGoal");
    json.MEMBER(GoalType, "goalType");
    json.MEMBER(LeaveBehindThreshold, "leaveBehindThreshold");
    json.MEMBER(LeftBehindWarningWhenRescued, "leftBehindWarningWhenRescued");
    json.MEMBER(TwoStarMaxPlayTimeHours, "twoStarMaxPlayTimeHours");
    json.MEMBER(ThreeStarMaxPlayTimeHours, "threeStarMaxPlayTimeHours");
    // The key differs from the member: the rewards for finishing the island use the three-star
    // key, beside the two obsolete lists that keep the two-star and one-star keys.
    json.MEMBER(Rewards, "threeStarRewards");
    json.MEMBER(Obsolete_TwoStarRewards, "twoStarRewards");
    json.MEMBER(Obsolete_OneStarRewards, "oneStarRewards");
    json.MEMBER(BossHordeHPScaling, "bossHordeHPScaling");
    // Bosses are written as their ids, in list order and with repeats kept. Each entry must be
    // set, because it is dereferenced without a test.
    json.WriteOnly("bossModules", [](const IslandConfig& island) {
        std::vector<std::string> ids;
        for (const Ref<ZombieConfig> boss : island.BossConfigs) {
            ids.push_back(boss->ConfigId);
        }
        return ids;
    });
    json.MEMBER(BossDefeatedReward, "bossDefeatedReward");
    json.MEMBER(CampHordeSpawnCount, "campHordeSpawnCount");
    json.MEMBER(SideMissionHordeSpawnCount, "sideMissionHordeSpawnCount");
    json.MEMBER(CampHordeMaximumCount, "campHordeMaximumCount");
    json.MEMBER(SideMissionHordeMaximumCount, "sideMissionHordeMaximumCount");
    json.MEMBER(BossHordeSpawnCount, "bossHordeSpawnCount");
    json.MEMBER(MutatedHordeMax, "mutatedHordeMax");
    json.MEMBER(EliteHordeMax, "eliteHordeMax");
    json.MEMBER(BossHordeMax, "bossHordeMax");
    json.MEMBER(ReactivateMissionChance, "reactivateMissionChance");
    json.MEMBER(SurvivorMissionChance, "survivorMissionChance");
    json.MEMBER(LootMissionChance, "lootMissionChance");
    json.MEMBER(OnslaughtMissionChance, "onslaughtMissionChance");
    json.MEMBER(IslandBossMission, "islandBossMission");
    json.MEMBER(CampMissionRespawnTimeInMinutes, "campMissionRespawnTimeInMinutes");
    json.MEMBER(SideMissionRespawnTimeInMinutes, "sideMissionRespawnTimeInMinutes");
    json.MEMBER(EventHordeSpawnAfterHours, "eventHordeSpawnAfterHours");
    json.MEMBER(EventHordeStaysForHours, "eventHordeStaysForHours");
    json.MEMBER(SideMissionExpiresTimeInMinutes, "sideMissionExpiresTimeInMinutes");
    json.MEMBER(HordeSpawnThreshold, "hordeSpawnThreshold");
    json.MEMBER(SpawnData, "hordeLevelSpawnData");
    json.MEMBER(HordePowerBaseline, "hordePowerBaseline");
    json.MEMBER(IslandMissionRequirements, "islandMissionRequirements");
    json.MEMBER(MissionRewards, "missionRewards");
    json.MEMBER(SpawnConfigs, "spawnConfigs");
    json.MEMBER(Difficulty, "difficulty");
    json.MEMBER(UseStorageAmount, "useStorageAmount");
    json.MEMBER(MaxIslandProgressForMatchmaking, "maxIslandProgressForMatchmaking");
    json.MEMBER(MaxIslandDayForMatchMaking, "maxIslandDayForMatchMaking");
    // The server expects hours under this name.
    json.MEMBER(_ECRespawnTimeInHours, "ECRespawnTimeInMinutes");
    json.MEMBER(ECSpawnCount, "ECSpawnCount");
    json.MEMBER(_ECMaxCount, "ECMaxCount");
    json.MEMBER(ECPlayerCampMaxCount, "ECPlayerCampMaxCount");
    json.MEMBER(ECFriendCampMaxCount, "ECFriendCampMaxCount");
    json.MEMBER(_ECInstantCost, "ECInstantCost");
}

// Derives the id from `Config` on each call, so it follows a change of `Config` and needs no field
// of its own.
std::string StarterTrapData::ConfigId() const {
    return BaseGameItemConfig::IdOf(Config).Id();
}

Ref<IslandConfig> IslandConfig::Current() {
    return ShownMap::Island();
}

// The island's value and the global one must have exactly the same type, as `CurrentOr` deduces a
// single `T` from both.
float IslandConfig::ECRespawnTimeInHours() {
    return CurrentOr(&IslandConfig::_ECRespawnTimeInHours, MetaGameGlobalConfig::Instance()->ECRespawnTimeInHours);
}

float IslandConfig::ECMaxCount() {
    // The choice is made between integers and converted only afterwards. Converting the global
    // value first would give `CurrentOr` two conflicting types for `T`.
    return static_cast<float>(CurrentOr(&IslandConfig::_ECMaxCount, MetaGameGlobalConfig::Instance()->ECMaxCount));
}

int IslandConfig::ECInstantCost() {
    return CurrentOr(&IslandConfig::_ECInstantCost, MetaGameGlobalConfig::Instance()->ECInstantCost);
}

// Searches the growing `toList` for each entry, so repeats within `fromList` are dropped too:
// adding {A, B, A} to {B} gives {B, A}. Existing entries keep their order and new ones follow in
// the order of `fromList`. The search is linear, which suits short lists.
void IslandConfig::AddZombies(const std::vector<Ref<ZombieConfig>>& fromList, std::vector<Ref<ZombieConfig>>& toList) {
    for (const Ref<ZombieConfig> type : fromList) {
        if (std::ranges::find(toList, type) == toList.end()) {
            toList.push_back(type);
        }
    }
}

// Turns two corners into a centre and a size. With `Position` (10, 0, 0), start (0, 0, 0) and end
// (4, 0, 6), the size is (4, 0, 6) and the centre (12, 0, 3). The height comes from `Position` and
// the start corner alone. The end must not lie below the start on x or z, or the size turns
// negative. `yRotation` is not applied here.
Bounds IslandConfig::CameraBounds() const {
    const Vector3 size(CameraBoundsEnd.x - CameraBoundsStart.x, 0, CameraBoundsEnd.z - CameraBoundsStart.z);
    return {Position + CameraBoundsStart + size / 2, size};
}

// Counts through the stored pointers, so every entry of `Locations` must be set. An island without
// locations gives 0.
int IslandConfig::PlayerMax() const {
    return static_cast<int>(std::ranges::count_if(Locations, &IslandLocationConfig::IsPlayerCamp));
}

// If ids repeat, the first location in list order is the one found. Test the result before use, as
// `GetAbsolutePositionForFindLocation` does.
Shared<IslandLocationConfig> IslandConfig::FindLocation(std::string_view locationId) const {
    return FindFirst(Locations, [&](const IslandLocationConfig& each) { return each.LocationId == locationId; });
}

Shared<IslandLocationConfig> IslandConfig::FindLocationByDebugName(std::string_view name) const {
    return FindFirst(Locations, [&](const IslandLocationConfig& each) { return each.LocationDebugName == name; });
}

// Compares ids by projection and turns the iterator into a zero-based index, so the third location
// gives 2. The index holds only as long as the order of `Locations` does not change.
int IslandConfig::IndexOfLocation(std::string_view locationId) const {
    const auto found = std::ranges::find(Locations, locationId, &IslandLocationConfig::LocationId);
    return found == Locations.end() ? -1 : static_cast<int>(found - Locations.begin());
}

// Rotates about the island's own origin first and moves afterwards; the other order would swing
// the island's position around the world origin. With `yRotation` 180 and `Position` (10, 0, 5),
// the relative point (0, 0, 2) becomes (0, 0, -2) and then (10, 0, 3).
Vector3 IslandConfig::ToAbsolutePosition(Vector3 relative) const {
    return Position + Quaternion::Euler(0, yRotation, 0) * relative;
}

Vector3 IslandConfig::GetAbsolutePositionForFindLocation(std::string_view locationId, bool spawnPosition) const {
    const Shared<IslandLocationConfig> location = FindLocation(locationId);
    if (!location) {
        // A caller cannot tell this from a location that really lies at the origin; use
        // `FindLocation` where the difference matters.
        return Vector3::Zero;
    }
    // The spawn point is an offset from its location. It is added before the conversion so that it
    // turns with the island.
    return ToAbsolutePosition(location->RelativePosition + (spawnPosition ? location->SpawnPosition : Vector3::Zero));
}

// Asks the spawn configurations in camp-level order and stops at the first match, so a mission
// listed for levels 1 and 3 comes from level 1. Returns null if none has the id.
Ref<IslandMissionConfig> IslandConfig::FindMissionConfig(std::string_view missionConfigId) const {
    for (const Ref<IslandSpawnConfig> spawnConfig : SpawnConfigs) {
        if (const Ref<IslandMissionConfig> mission = spawnConfig->FindMissionConfig(missionConfigId)) {
            return mission;
        }
    }
    return nullptr;
}

// Runs all three checks, so one bad entry can give several messages. The default {0.85, 1, 0}
// passes, with the multiplier and increment exactly on their bounds.
void IslandConfig::VerifyHordeLevelSpawnData(const HordeLevelSpawnData& data, int level) {
    VerifyAtLeast(data.spawnChance, 0, level, "Chance");
    VerifyAtLeast(data.spawnMultiplier, 1, level, "Multiplier");
    VerifyAtLeast(data.spawnIncrement, 0, level, "Increment");
}

// Reports each null entry with its zero-based index instead of stopping at the first. An empty
// list reports nothing.
void IslandConfig::VerifyListOfBuffs(const std::vector<Ref<BuffConfig>>& list, std::string_view listName) {
    for (int index = 0; index < std::ssize(list); ++index) {
        if (!list[index]) {
            Dbg::Error("The BuffConfig at index %{0}% in the list of %{1}% is null!", index, listName);
        }
    }
}

} // namespace Vantreel
