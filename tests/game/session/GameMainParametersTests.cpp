/*
 * Checks the values a GameMainParameters starts with, what a clone shares with its original, and
 * how the level name is derived from the mission's scene. Every test builds its own parameters and
 * makes its configs with DataAsset::Create, so none relies on what another left behind.
 */
#include "framework/content/ContentManager.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using GameMainParametersTest = FrameworkTest;

TEST_F(GameMainParametersTest, ANewValueHasNoLimitNoPowerOverrideAndAnEmptyListOfMutations) {
    const GameMainParameters parameters;
    EXPECT_EQ(parameters.LevelMode, ELevelMode::FightHorde);
    EXPECT_EQ(parameters.TrapLimit, -1);
    EXPECT_EQ(parameters.OverridePlayerPower, -1.0f);
    EXPECT_TRUE(parameters.Mutations.empty());
    EXPECT_EQ(GameMainParameters::Default.TrapLimit, -1);
}

TEST_F(GameMainParametersTest, ACloneHasAListOfMutationsOfItsOwnAndSharesTheMission) {
    const Ref<BuffConfig> fire = DataAsset::Create<BuffConfig>();
    const Ref<BuffConfig> frost = DataAsset::Create<BuffConfig>();
    GameMainParameters original(DataAsset::Create<IslandMissionConfig>(), "Beach_Open", ELevelMode::VisitCamp);
    original.Mutations = {fire};

    const Shared<GameMainParameters> copy = original.Clone();
    // Replacing an entry and adding one try both ways of changing the list. If the clone shared
    // it, the original would read frost, fire instead of the lone fire.
    copy->Mutations[0] = frost;
    copy->Mutations.push_back(fire);
    EXPECT_THAT(original.Mutations, testing::ElementsAre(fire));
    EXPECT_EQ(copy->Mission, original.Mission);
    EXPECT_EQ(copy->VariationId, "Beach_Open");
    EXPECT_EQ(copy->LevelMode, ELevelMode::VisitCamp);
}

TEST_F(GameMainParametersTest, TheLevelNameIsTheBareNameOfTheMissionsSceneOrEmpty) {
    const struct {
        std::string Guid;
        bool HasMission;
        std::string Name;
    } cases[] = {
        {ContentManager::ToGuid("Assets/Scenes/Levels/Level_Beach.scene"), true, "Level_Beach"},
        {"00000000000000000000000000000bad", true, ""},
        {"", false, ""},
    };
    for (const auto& row : cases) {
        GameMainParameters parameters;
        // The last row leaves Mission null, so the name is asked for with no scene to read. The
        // second row has a mission, but its scene's GUID yields no name. Both must give an empty
        // string.
        if (row.HasMission) {
            parameters.Mission = DataAsset::Create<IslandMissionConfig>();
            parameters.Mission->Scene = WeakAssetReference::CreateFromGUID(row.Guid);
        }
        EXPECT_EQ(parameters.GetLevelName(), row.Name) << row.Guid;
    }
}

} // namespace
} // namespace Vantreel
