/*
 * Checks the sample game design assets against each other and the rules that island and mission
 * settings follow. The first test walks from the archipelago through its islands, roads and levels
 * down to the missions, so a broken reference or a missing number shows up with the asset's name.
 * Others generate hordes, export an island to JSON, or build small assets in code where exact
 * numbers are needed. The loading helpers turn short names into asset paths.
 */
#include "app/config/GlobalTutorialConfig.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/SpawnerEntry.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/IslandMissionTables.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/PurchaseRequirements.h"
#include "network/json/GameJson.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

class IslandConfigTest : public FrameworkTest {
protected:
    // Takes the path below the game design folder without its ending: "Islands/Gullhaven" becomes
    // "Assets/GameDesign/Islands/Gullhaven.asset".
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return ContentManager::Load<T>(Format("Assets/GameDesign/{0}.asset", path));
    }

    // Adds the "Mission_" prefix, so "Loot" loads "Missions/Mission_Loot". The tutorial camp
    // missions have no such prefix and are loaded by their full name instead.
    static Ref<IslandMissionConfig> Mission(std::string_view name) {
        return Load<IslandMissionConfig>(Format("Missions/Mission_{0}", name));
    }
};

TEST_F(IslandConfigTest, TheSampleIslandsAreConsistent) {
    const auto archipelago = Load<ArchipelagoConfig>("Islands/Archipelago");
    // Stops the test on a wrong count, because the checks at the end access islands by index.
    ASSERT_THAT(archipelago->Islands(), testing::SizeIs(3));
    for (const Ref<IslandConfig> island : archipelago->Islands()) {
        // The path and the GUID must lead to the same object, which also pins the config id as the
        // asset's GUID.
        EXPECT_EQ(Load<IslandConfig>("Islands/" + island->Name()),
                  ContentManager::Load<IslandConfig>(WeakAssetReference::CreateFromGUID(island->ConfigId())));
        for (const IslandRoad& road : island->Roads) {
            // Both ends of a road must be locations of this same island.
            EXPECT_TRUE(island->FindLocation(road.IdLocationA) && island->FindLocation(road.IdLocationB));
        }
        for (const Ref<IslandSpawnConfig> level : island->SpawnConfigs) {
            level->MissionRewards->VerifyMission(*island, level->Name());
            for (const Ref<IslandMissionConfig> mission : level->Missions) {
                mission->Verify();
                // The id is put in upper case first, so the search must not depend on the case in
                // which the id is written.
                EXPECT_EQ(island->FindMissionConfig(Strings::ToUpper(mission->ConfigId())), mission);
                // Tutorial missions are exempt, as they may generate ten entries or fewer.
                if (mission->GameMode() != MissionGameMode::Tutorial) {
                    EXPECT_GT(mission->GenerateSpawnerEntries(1, {}, nullptr, 0).size(), 10u) << mission->Name();
                }
                if (!mission->IsSideMission()) {
                    EXPECT_GT(mission->RecommendedCampPower, 0) << mission->Name() << ": the build phase compares";
                    EXPECT_GT(mission->RecommendedLoadoutPower, 0) << mission->Name() << ": the loadout compares";
                }
            }
        }
        // The boss mission is dereferenced here, so each island other than the tutorial one must
        // have it set.
        if (!GlobalTutorialConfig::Instance()->IsTutorialIsland(island)) {
            EXPECT_EQ(island->FindMissionConfig(island->IslandBossMission->ConfigId()), island->IslandBossMission);
        }
    }
    // Zoomed out, the map camera looks at the island whose area holds its ground point: no point lies in two.
    const std::vector<Ref<IslandConfig>> islands = archipelago->Islands();
    // Visits each pair once; three islands give 0-1, 0-2 and 1-2. The distance must exceed the sum
    // of both radii, so circles that merely touch fail as well.
    for (std::size_t first = 0; first < islands.size(); ++first) {
        for (std::size_t second = first + 1; second < islands.size(); ++second) {
            EXPECT_GT(Vector3::Distance(islands[first]->Position, islands[second]->Position),
                      islands[first]->ArchipelagoBoundsRadius + islands[second]->ArchipelagoBoundsRadius)
                << islands[first]->Name() << " and " << islands[second]->Name();
        }
    }
    // The order of the islands and groups is part of the design data: the tutorial comes first,
    // the second group is open from the start and the third is still closed.
    EXPECT_TRUE(GlobalTutorialConfig::Instance()->IsTutorialIsland(archipelago->Islands()[0]));
    EXPECT_TRUE(archipelago->IslandGroups[0].IsUnlocked());
    EXPECT_TRUE(archipelago->IslandGroups[1].IsUnlocked()) << "a player who skips the tutorial starts there";
    EXPECT_FALSE(archipelago->IslandGroups[2].CanUnlock());
    EXPECT_EQ(Island::GetIslandIndex(archipelago->Islands()[0]), -1) << "No map is shown.";
}

TEST_F(IslandConfigTest, LocationsTurnWithTheirIsland) {
    const auto island = DataAsset::Create<IslandConfig>();
    // A new island without locations still has bounds, centred half a unit along x and z.
    EXPECT_THAT(island->CameraBounds().Center, IsAt(0.5f, 0, 0.5f));

    const auto location = MakeShared<IslandLocationConfig>();
    location->LocationId = "Quay";
    location->RelativePosition = {0, 0, 2};
    location->SpawnPosition = {0, 0, 1};
    island->Locations = {location};
    island->Position = {10, 0, 0};
    island->yRotation = 90;
    // A turn of 90 degrees moves +z onto +x, so (0, 0, 2) becomes (2, 0, 0), and the island's
    // position of 10 makes it 12. The spawn position is relative to the location: 2 + 1 = 3 before
    // the turn gives 13.
    EXPECT_THAT(island->GetAbsolutePositionForFindLocation("Quay", false), IsAt(12, 0, 0));
    EXPECT_THAT(island->GetAbsolutePositionForFindLocation("Quay", true), IsAt(13, 0, 0));
    // Names are case-sensitive, and an unknown one gives the zero vector, not the island's own
    // position.
    EXPECT_THAT(island->GetAbsolutePositionForFindLocation("quay", false), IsAt(0, 0, 0));
}

TEST_F(IslandConfigTest, AMissionAnswersByItsGameMode) {
    const auto island = Load<IslandConfig>("Islands/Gullhaven");
    EXPECT_TRUE(Mission("Loot")->IsSideMission());
    EXPECT_FALSE(Mission("EndFight")->IsSideMission() || Mission("Tutorial")->IsSideMission());
    // The description comes from the island's list, not from the mission, and for this game mode
    // it is the entry at index 4.
    EXPECT_EQ(Mission("Loot")->GetDescription(island), island->MissionDescriptions[4]);
    EXPECT_EQ(Mission("Loot")->GameModeCfg->MaxRescueLootCount(), 7);
    EXPECT_EQ(Mission("Loot")->MinTimetoFinish(), 0);
    EXPECT_EQ(Mission("Camp_Tide")->MinTimetoFinish(), 60);
    // One matching damage type in the filter is enough. Ice alone fails below, so it is Fire that
    // matches here.
    EXPECT_TRUE(Mission("Camp_Tide")->IsWeakAgainst(EDamageTypeFilter::Fire | EDamageTypeFilter::Ice));
    EXPECT_FALSE(Mission("Camp_Tide")->IsWeakAgainst(EDamageTypeFilter::Ice));
    // A mission with nothing set up must give an empty list and not fail.
    EXPECT_THAT(DataAsset::Create<IslandMissionConfig>()->GenerateSpawnerEntries(1, {}, nullptr, 0),
                testing::IsEmpty());
}

TEST_F(IslandConfigTest, TheTutorialCampHordesListTheZombiesThatTheirScriptsBring) {
    // The scripts of the camp fights spawn these; the horde dialog counts what the mission generates.
    const std::map<std::string, std::map<std::string, int>> expected{
        {"Island_Tutorial_PlayerCamp_1", {{"Walker", 3}}},
        {"Island_Tutorial_PlayerCamp_2", {{"Walker", 4}}},
        {"Island_Tutorial_PlayerCamp_3", {{"Walker", 4}, {"Runner", 2}}},
    };
    for (const auto& [name, zombies] : expected) {
        const auto mission = Load<IslandMissionConfig>("Missions/" + name);
        // Several seeds are tried because the scripts bring a fixed group: the generated horde
        // must not vary with the seed.
        for (const int seed : {1, 77, 123456}) {
            std::map<std::string, int> counted;
            for (const SpawnerEntry& entry : mission->GenerateSpawnerEntries(seed, {}, nullptr, 0)) {
                // Entries that spawn no zombie are passed over before their zombie config is read.
                if (entry.IsSpawnZombie()) {
                    ++counted[entry.ZombieConfig->ConfigId];
                }
            }
            // Comparing whole maps also catches a zombie type that was not expected, not just a
            // wrong number.
            EXPECT_EQ(counted, zombies) << name << " with seed " << seed;
        }
    }
}

TEST_F(IslandConfigTest, TheExportNamesAssetsByTheirIds) {
    const auto island = Load<IslandConfig>("Islands/Gullhaven");
    // Gives the onslaught entry known rewards to export. This changes the loaded asset itself, not
    // a copy.
    island->MissionRewards->OnslaughtMission = island->MissionRewards->LootMission;
    const Json json = Json::Parse(GameJson::SerializeObject(island, false));

    EXPECT_EQ(json.At("guid").AsString(), island->ConfigId());
    // The boss mission is written as a nested object, with its game mode as a number.
    EXPECT_EQ(json.At("islandBossMission").At("missionType").AsInt(), ToInt(MissionGameMode::EndFight));
    EXPECT_EQ(json.At("missionRewards").At("onslaughtMission").At(0).At("itemConfigId").AsString(),
              Load<GameItemConfig>("GameItems/Currencies/Metal")->ConfigId.Id());
    // The island's name must be absent from the export.
    EXPECT_FALSE(json.Find("islandName"));
}

TEST_F(IslandConfigTest, NormalisingBringsSettingsIntoRange) {
    const auto wave = DataAsset::Create<SpawnWaveDistributor>();
    wave->Trigger = EContinueCondition::LaneEmpty;
    wave->Lanes = 4;
    wave->Time = 999;
    wave->Normalize();
    // With the lane-empty trigger, 4 lanes are cut to 1 and the lane override becomes 1, while the
    // time of 999 is capped at 180.
    EXPECT_EQ(std::tuple(wave->Lanes, wave->LaneOverride, wave->Time), std::tuple(1, 1, 180.0f));

    const auto settings = DataAsset::Create<HordeGeneratorSettings>();
    settings->SpawnWaveDistribution = DataAsset::Create<SpawnWaveDistribution>();
    settings->Normalize();
    EXPECT_EQ(settings->MaxTypes, 5);
    EXPECT_EQ(settings->EliteGroupTypes, Range(0, 2));
    // The new minimum of 3 lies above the old maximum of 2, so the maximum has to rise with it and
    // the range shrinks to the single value 3.
    settings->SetMinEliteGroupTypes(3);
    EXPECT_EQ(settings->EliteGroupTypes, Range(3));
}

} // namespace
} // namespace Vantreel
