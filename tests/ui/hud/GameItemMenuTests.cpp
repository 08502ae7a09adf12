/*
 * Checks which objects an item type switches on, and that asking for an item menu leaves nothing
 * shown when the item or the menu is missing. The first test builds its scene from inline JSON and
 * reads the active flags of the children in order; the second goes through static calls alone.
 */
#include "metagame/items/GameItemIdentifier.h"
#include "support/MenuTest.h"
#include "ui/hud/GameItemMenuFasade.h"
#include "ui/hud/GameItemTypeConditionUI.h"

namespace Vantreel {
namespace {

using GameItemMenuTest = MenuTest;

TEST_F(GameItemMenuTest, AnItemTypeShowsItsOwnObjectsOrThoseOfTheFirstCondition) {
    const auto conditions = Author(R"({
        "GameItemTypeConditionUI": {"ConditionList": [{"Type": "Weapon", "ActivateList": ["Sword"]},
                                                      {"Type": "Trap", "ActivateList": ["Spikes", "Saw"]}]},
        "/Sword": {}, "/Spikes": {}, "/Saw": {}
    })")
                                ->GetComponent<GameItemTypeConditionUI>();
    const auto shown = [&] {
        std::string names;
        for (int child = 0; child < conditions->GetTransform().ChildCount(); ++child) {
            const SceneObject& object = conditions->GetTransform().GetChild(child).GetSceneObject();
            names += object.ActiveSelf() ? object.Name() + " " : "";
        }
        return names;
    };
    const struct {
        EItemType Type;
        // Hero has no entry in the list, so it falls back to the first one and shows Sword. Trap
        // comes first, so that the Hero row also proves that Spikes and Saw are switched off
        // again.
        std::string Shown;
    } cases[] = {{EItemType::Trap, "Spikes Saw "}, {EItemType::Hero, "Sword "}, {EItemType::Weapon, "Sword "}};
    for (const auto& [type, expected] : cases) {
        conditions->ShowItemType(type);
        EXPECT_EQ(shown(), expected);
    }
    // Child 1 is Spikes, switched on behind the component's back. Weapon is already the current
    // type, so the repeated call leaves the objects as they are and Spikes stays on.
    conditions->GetTransform().GetChild(1).GetSceneObject().SetActive(true);
    conditions->ShowItemType(EItemType::Weapon);
    EXPECT_EQ(shown(), "Sword Spikes ");
}

TEST_F(GameItemMenuTest, AnItemThePlayerLacksAndMenusThatAreNotThereOpenNothing) {
    GameItemMenuFasade::Show(GameItemIdentifier("nowhere"), false);
    GameItemMenuFasade::Show(GameItemIdentifier("nowhere"), true);
    GameItemMenuFasade::UnloadAssets();
    Step();
    EXPECT_FALSE(GameItemMenuFasade::IsShown());
}

} // namespace
} // namespace Vantreel
