/*
 * Exercises the shared record of which map view is on screen, kept separately for the archipelago
 * and for the island. A view registers itself together with what it shows and a callback tied to
 * it, and the latest registration replaces the one before. A view can withdraw its own entry with
 * Forget or simply be destroyed, and after either one readers find nothing. The fixture makes two
 * scene objects so that one can take over from the other.
 */
#include "framework/content/ContentManager.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

class ShownMapTest : public FrameworkTest {
protected:
    static Ref<IslandConfig> Island(std::string_view name) {
        return ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", name));
    }

    const Ref<ArchipelagoConfig> Archipelago =
        ContentManager::Load<ArchipelagoConfig>("Assets/GameDesign/Islands/Archipelago.asset");
    const Ref<SceneObject> Map = SceneObject::Create("Map");
    const Ref<SceneObject> NextMap = SceneObject::Create("Next map");
    int Redrawn = 0;
    int NextRedrawn = 0;
};

TEST_F(ShownMapTest, TheArchipelagoIsTheLastViewsUntilThatViewForgetsItOrGoes) {
    EXPECT_FALSE(ShownMap::Archipelago());
    // With nothing shown, a redraw has no callback to call and must simply pass.
    ShownMap::RedrawIslandGroups();

    ShownMap::ShowArchipelago(*Map, Archipelago, {Map.Get(), [this] { ++Redrawn; }});
    EXPECT_EQ(ShownMap::Archipelago(), Archipelago);
    ShownMap::RedrawIslandGroups();
    EXPECT_EQ(Redrawn, 1);

    // The next scene's map comes before the last one goes, which then forgets only what it set itself.
    ShownMap::ShowArchipelago(*NextMap, Archipelago, {NextMap.Get(), [this] { ++NextRedrawn; }});
    ShownMap::Forget(*Map);
    EXPECT_EQ(ShownMap::Archipelago(), Archipelago);
    ShownMap::RedrawIslandGroups();
    EXPECT_EQ(Redrawn, 1);
    EXPECT_EQ(NextRedrawn, 1);

    DestroyImmediate(NextMap);
    EXPECT_FALSE(ShownMap::Archipelago()) << "a view that is gone shows nothing, though it forgot nothing";
    ShownMap::RedrawIslandGroups();
    EXPECT_EQ(NextRedrawn, 1);
}

TEST_F(ShownMapTest, TheIslandIsTheLastShownUntilNoneIsShownOrItsViewGoes) {
    const ShownMap::HordeFinder findHorde = {
        Map.Get(), [](std::string_view id) { return id == "horde" ? std::optional(Vector3(1, 0, 2)) : std::nullopt; }};
    EXPECT_FALSE(ShownMap::Island());
    EXPECT_EQ(ShownMap::HordePosition("horde"), std::nullopt);

    ShownMap::ShowIsland(*Map, Island("Gullhaven"), findHorde);
    EXPECT_EQ(ShownMap::Island(), Island("Gullhaven"));
    EXPECT_EQ(ShownMap::HordePosition("horde"), Vector3(1, 0, 2));
    EXPECT_EQ(ShownMap::HordePosition("other"), std::nullopt);

    // Clearing the island drops the finder too, so the old view no longer answers for its horde
    // although it still exists.
    ShownMap::ShowNoIsland();
    EXPECT_FALSE(ShownMap::Island());
    EXPECT_EQ(ShownMap::HordePosition("horde"), std::nullopt);

    ShownMap::ShowIsland(*NextMap, Island("Blackmere"), nullptr);
    // Map no longer owns the entry, so its late Forget must leave Blackmere in place.
    ShownMap::Forget(*Map);
    EXPECT_EQ(ShownMap::Island(), Island("Blackmere"));
    EXPECT_EQ(ShownMap::HordePosition("horde"), std::nullopt) << "this view finds no hordes";
    ShownMap::Forget(*NextMap);
    EXPECT_FALSE(ShownMap::Island());

    ShownMap::ShowIsland(*Map, Island("Gullhaven"), findHorde);
    // No Forget comes before this, so the island and the finder must lapse with the object they
    // are tied to.
    DestroyImmediate(Map);
    EXPECT_FALSE(ShownMap::Island());
    EXPECT_EQ(ShownMap::HordePosition("horde"), std::nullopt);
}

} // namespace
} // namespace Vantreel
