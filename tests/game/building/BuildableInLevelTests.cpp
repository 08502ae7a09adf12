/*
 * Puts real traps and barricades into the sample level and checks what happens to them and to the
 * cells they block when they die, begin broken or are rebuilt for a side mission. Place turns a
 * JSON description into a scene object, and PutOnFreeCell then moves that object's Blocker until
 * the level accepts it. Both work on the running level, so each test opens it or starts the fight
 * before placing. Step then lets the components run before the first checks.
 */
#include "engine/content/AssetBuilder.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawner.h"
#include "support/ActionLevelTest.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;

/// Traps and barricades in the sample level.
class BuildableInLevelTest : public ActionLevelTest, private IAssetLinks {
protected:
    /// A copy, in the scene, of the template that the text describes. It may name the sample content.
    Ref<SceneObject> Place(std::string_view description) {
        AssetBuilder builder("Assets/Test.prefab", Json::Parse(description), AssetBuilder::EPurpose::Use);
        // The order matters: fields can only be filled on objects that exist, and the hooks run
        // once the fields hold their values. The fixture passes itself as IAssetLinks, so asset
        // paths in the text are resolved by Link and GuidOf below.
        builder.CreateObjects();
        builder.FillFields(*this);
        builder.RunHooks();
        // Nothing owns a template built outside a bundle, so it goes once it has served.
        const Ref<SceneObject> authored = builder.Root().Cast<SceneObject>();
        const Ref<SceneObject> copy = Instantiate(authored);
        Destroy(authored);
        return copy;
    }

    /// Tries the placement cells from the level's corner until the obstacle stands on one.
    static Vector3 PutOnFreeCell(Blocker& blocker) {
        const LevelInstance& level = *LevelInstance::Instance();
        const float size = level.PlacementCellSizeInMeter();
        // Skips the outermost ring of cells and moves along x first. Adding half a cell aims at
        // the centre: with cells of 3 m, x = 1 and z = 1 give the level's offset plus (4.5, 0,
        // 4.5).
        for (int z = 1; z < level.PlacementCellCountZ() - 1; ++z) {
            for (int x = 1; x < level.PlacementCellCountX() - 1; ++x) {
                const Vector3 position = level.LvlData->Offset + Vector3(x + 0.5f, 0.0f, z + 0.5f) * size;
                blocker.GetTransform().SetPosition(position);
                // The fail reason belongs to the last update, so the blocker has to be updated
                // after each move and before the reason is read. On success it stays on the cell
                // just tried.
                blocker.UpdatePlacedBlocker();
                if (blocker.LastPlacementFailReason() == EPlacementFailReason::None) {
                    return position;
                }
            }
        }
        throw InvalidOperationError("The level has no free cell.");
    }

private:
    Ref<Object> Link(const std::string& assetPath) override { return ContentManager::Load<Object>(assetPath); }
    std::string GuidOf(const std::string& assetPath) override { return ContentManager::ToGuid(assetPath); }
};

TEST_F(BuildableInLevelTest, ADyingTrapFreesItsCellsAndReleasesItsSpawnPointsZombie) {
    StartFight();
    const Ref<SceneObject> cage = Place(R"({
        "Trap": {"ConfigReference": "Assets/GameDesign/Buildables/Config_Grinder.asset"},
        "Blocker": {"Config": "Assets/GameDesign/Buildables/Footprints/Trap.asset"},
        "Spawnpoint": {"_ZombieConfig": "Assets/GameDesign/Zombies/Config_Zombie_Walker.asset"}})");
    const Vector3 place = PutOnFreeCell(*cage->GetComponent<Blocker>());
    Step();
    ASSERT_TRUE(LevelInstance::Instance()->IsBlocked(place, Layer::Default));
    const auto isCaged = [&](const Ref<Zombie>& zombie) { return Vector3::Distance(zombie->Position(), place) < 1; };
    // No zombie may be near the trap before it dies, or the count of one below would not prove a
    // release.
    ASSERT_TRUE(std::ranges::none_of(Game().Spawner->GetLivingZombiesCopy(), isCaged));

    const Ref<Vantreel::Trap> trap = cage->GetComponent<Vantreel::Trap>();
    trap->InstantDie({.OpContext = OperationContext(trap)});
    // No step lies between the death and these checks: the cells have to be free and the zombie
    // released by the time InstantDie returns.
    EXPECT_FALSE(LevelInstance::Instance()->IsBlocked(place, Layer::Default));
    const auto released = Game().Spawner->GetLivingZombiesCopy();
    ASSERT_EQ(std::ranges::count_if(released, isCaged), 1);
    EXPECT_TRUE(std::ranges::find_if(released, isCaged)->Get()->GetSceneObject().ActiveInHierarchy());
}

TEST_F(BuildableInLevelTest, ThoseAuthoredBrokenBeginTheBuildPhaseBroken) {
    OpenLevel();
    const Ref<SceneObject> trapObject = Place(R"({
        "Trap": {"ConfigReference": "Assets/GameDesign/Buildables/Config_Grinder.asset", "IsTrapActive": false},
        "Blocker": {"Config": "Assets/GameDesign/Buildables/Footprints/Trap.asset"}})");
    const Ref<SceneObject> barricadeObject = Place(R"({
        "Barricade": {"ConfigReference": "Assets/GameDesign/Buildables/Config_Barricade.asset",
                      "IsBarricadeActive": false},
        "Blocker": {}})");
    const Vector3 barricadePlace = PutOnFreeCell(*barricadeObject->GetComponent<Blocker>());
    PutOnFreeCell(*trapObject->GetComponent<Blocker>());
    Step(2);

    const Ref<Vantreel::Trap> trap = trapObject->GetComponent<Vantreel::Trap>();
    EXPECT_TRUE(trap->IsComa());
    EXPECT_FALSE(trap->IsTrapActive);
    EXPECT_TRUE(barricadeObject->GetComponent<Barricade>()->IsDestroyed());
    EXPECT_FALSE(LevelInstance::Instance()->IsBlocked(barricadePlace, Layer::Default));
}

TEST_F(BuildableInLevelTest, ASideMissionRebuildsItsTrapsAtTheMissionsLevel) {
    // The mode and the trap levels are set before OpenLevel, so that the level opens with them.
    // Level 2 here is counted from 0 and comes out as 3 on the rebuilt item.
    Level.Mission->GameModeCfg->GameMode = MissionGameMode::Loot;
    const GameItemConfigIdentifier grinder(ContentManager::ToGuid("Assets/GameDesign/GameItems/Traps/Grinder.asset"));
    Level.Mission->SideMissionTrapDatas.Datas = {{.ConfigId = grinder, .Level = 2}};
    OpenLevel();
    const Ref<SceneObject> object = Place(R"({
        "Trap": {"ConfigReference": "Assets/GameDesign/Buildables/Config_Grinder.asset"},
        "Blocker": {"Config": "Assets/GameDesign/Buildables/Footprints/Trap.asset"},
        "BuildableObject": {"Config": "Assets/GameDesign/Buildables/Build_Trap.asset"}})");
    const Vector3 place = PutOnFreeCell(*object->GetComponent<Blocker>());
    Step();

    object->GetComponent<Vantreel::Trap>()->UpdatedPreplacedTrap();
    Step();
    EXPECT_FALSE(object) << "replaced";
    // The old trap has gone, so the new one is found by its place. A tenth of a metre rules out a
    // trap on a neighbouring cell.
    const auto standsThere = [&](const Ref<Vantreel::Trap>& trap) {
        return Vector3::Distance(trap->Position(), place) < 0.1f;
    };
    const auto traps = FindObjectsOfType<Vantreel::Trap>();
    const auto rebuilt = std::ranges::find_if(traps, standsThere);
    ASSERT_NE(rebuilt, traps.end());
    const Shared<CampItem> item = (*rebuilt)->GetComponent<BuildableObject>()->GameItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ConfigId, grinder);
    EXPECT_EQ(item->Level, 3) << "the mission's level, counted from 1";
}

} // namespace
} // namespace Vantreel
