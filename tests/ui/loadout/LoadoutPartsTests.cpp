/*
 * Checks two parts of the loadout without opening it, on small scenes authored as JSON: a tab that
 * a UIList creates from models, and a component that hands new widgets to a row of anchors. Both
 * tests read the results back from the scene objects, through their active state, text and
 * parents.
 */
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/util/SetupComponents.h"
#include "support/MenuTest.h"
#include "ui/loadout/TabElement.h"
#include "ui/loadout/UIWidgetsSlots.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

using LoadoutPartsTest = MenuTest;

TEST_F(LoadoutPartsTest, ATabShowsItsBadgeOnlyWithNotificationsAndOnlyAnInactiveTabCallsItsAction) {
    // The object at /Tab is the template that the list names as its ElementPrefab. It is inactive,
    // and the count of two below covers just the elements made for the two models.
    const Ref<SceneObject> row = Author(R"({
        "$extends": "./Menu.prefab",
        "/Tab": {"$extends": "./Card.prefab", "active": false,
                 "TabElement": {"Title": ["Name"], "OnClickBtn": ".", "NotificationIcon": ["Badge"],
                                "NotificationAmount": ["Badge/Count"], "ItemState": {"Active": "Lit"}},
                 "UIButtonBase": {},
                 "/Name": {"$extends": "./Value.prefab"},
                 "/Lit": {},
                 "/Badge": {"/Count": {"$extends": "./Value.prefab"}}},
        "/Tabs": {"$extends": "./Row.prefab", "UIList": {"ElementPrefab": "../Tab"}}
    })");
    std::vector<int> selected;
    const Callback<void(int)> select = [&selected](int index) { selected.push_back(index); };
    // The tabs are opposites: the first has three notifications and is made active, the second has
    // none and stays inactive.
    std::vector<TabElement::Model> tabs = {{0, nullptr, select, 3}, {1, nullptr, select, 0}};
    tabs[0].IsActive = true;
    row->GetComponentInChildren<UIList>()->Show(tabs);

    const std::vector<Ref<TabElement>> shown = row->GetComponentsInChildren<TabElement>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Part(shown[0]->GetSceneObject(), "Badge").ActiveSelf());
    EXPECT_EQ(Part(shown[0]->GetSceneObject(), "Count").GetComponent<TextLabel>()->Text(), "3");
    EXPECT_FALSE(Part(shown[1]->GetSceneObject(), "Badge").ActiveSelf());
    EXPECT_TRUE(Part(shown[0]->GetSceneObject(), "Lit").ActiveSelf());
    EXPECT_FALSE(Part(shown[1]->GetSceneObject(), "Lit").ActiveSelf());

    // Both buttons are invoked, the active tab's first. If that tab called its action too,
    // selected would hold 0 and 1 instead of 1 alone.
    for (const Ref<TabElement>& tab : shown) {
        tab->OnClickBtn->OnClick.Invoke(*tab->OnClickBtn);
    }
    EXPECT_THAT(selected, ElementsAre(1));
}

TEST_F(LoadoutPartsTest, WidgetsFillTheFreeAnchorsInOrderAndOneMoreStaysWhereItWasMade) {
    const Ref<SceneObject> holder = Author(R"({
        "$extends": "./Menu.prefab",
        "UIWidgetsSlots": {"Widget": "./Card.prefab", "Pivots": ["A", "B"]},
        "/A": {"RectTransform": "top-left 10x10", "Image": {}, "UIWidgetSlotPivot": {}},
        "/B": {"RectTransform": "top-right 10x10", "Image": {}, "UIWidgetSlotPivot": {}}
    })");
    const Ref<UIWidgetsSlots> slots = holder->GetComponent<UIWidgetsSlots>();
    Step();
    EXPECT_FALSE(Part(holder, "A").GetComponent<Image>()->Enabled());

    std::vector<Ref<SceneObject>> made;
    // Three widgets for two anchors: the first goes to A, the second to B, as listed in Pivots.
    // The third is still created and active but gets no parent.
    for (int i = 0; i < 3; ++i) {
        made.push_back(slots->AddItemToFreeSlot());
        ASSERT_TRUE(made.back());
        EXPECT_TRUE(made.back()->ActiveSelf());
    }
    EXPECT_EQ(made[0]->GetTransform().Parent(), &Part(holder, "A").GetTransform());
    EXPECT_EQ(made[1]->GetTransform().Parent(), &Part(holder, "B").GetTransform());
    EXPECT_FALSE(made[2]->GetTransform().Parent());

    // Without a prefab there is nothing to create, so the result is null, unlike with full
    // anchors, where an object still comes back.
    slots->Widget = {};
    EXPECT_FALSE(slots->AddItemToFreeSlot());
}

} // namespace
} // namespace Vantreel
