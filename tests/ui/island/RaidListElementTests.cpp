/*
 * Feeds list models to a raid list row and to a progress notch, then reads back the texts, icon
 * and layout widths that result. Both are authored inline from JSON, so the sizes behind the
 * expected widths are visible here. Setting a second model on the same row shows that nothing of
 * the first remains.
 */
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/content/ContentManager.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "ui/island/ProgressNotchElement.h"
#include "ui/island/RaidListElement.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

class RaidListElementTest : public MenuTest {
protected:
    // The hidden part is 90 wide, so a row width that counted inactive parts would stand out.
    static Ref<RaidListElement> Row() {
        return Author(R"({
          "layer": 5, "RectTransform": "center 300x60", "LayoutElement": {},
          "HorizontalLayoutGroup": {"Spacing": 5},
          "RaidListElement": {"ItemIcon": ["Icon"], "ItemAmount": ["Amount"]},
          "/Icon": {"$extends": "./Icon.prefab", "RectTransform": "center 40x40"},
          "/Amount": {"$extends": "./Value.prefab", "RectTransform": "center 60x40"},
          "/Hidden": {"$extends": "./Value.prefab", "RectTransform": "center 90x40", "active": false}
        })")
            ->GetComponent<RaidListElement>();
    }
};

TEST_F(RaidListElementTest, ARowShowsTheAbsoluteAmountAndIsAsWideAsItsActiveParts) {
    const Ref<RaidListElement> row = Row();
    row->SetModelFromList(
        {.ConfigId = ContentManager::ToGuid("Assets/GameDesign/GameItems/Currencies/Coins.asset"), .Amount = -250});
    EXPECT_THAT(MenuParts::Texts(*row), ElementsAre("250"));
    EXPECT_TRUE(row->ItemIcon[0]->GetSprite());
    // The spacing of 5 is added after each active part, the last one included, which makes 110.
    // Counting the hidden part in the same way would give 205.
    EXPECT_FLOAT_EQ(row->GetComponent<LayoutElement>()->MinWidth(), 40 + 5 + 60 + 5);
}

TEST_F(RaidListElementTest, AnItemThatTheLibraryLacksShowsItsAmountWithoutAnIcon) {
    const Ref<RaidListElement> row = Row();
    // The known item goes first so that the row holds an icon, which the unknown id then has to
    // clear.
    row->SetModelFromList(
        {.ConfigId = ContentManager::ToGuid("Assets/GameDesign/GameItems/Currencies/Coins.asset"), .Amount = 3});
    row->SetModelFromList({.ConfigId = "0123456789abcdef0123456789abcdef", .Amount = 12});
    EXPECT_THAT(MenuParts::Texts(*row), ElementsAre("12"));
    EXPECT_FALSE(row->ItemIcon[0]->GetSprite());
}

TEST_F(RaidListElementTest, ANotchTakesItsSpaceAsItsWidth) {
    // The path "." points the notch at the LayoutElement on its own object, and that is the
    // element whose widths are read below.
    const Ref<ProgressNotchElement> notch = Author(R"({"layer": 5, "RectTransform": "center 10x10", "LayoutElement": {},
                   "ProgressNotchElement": {"LayoutElement": "."}})")
                                                ->GetComponent<ProgressNotchElement>();
    notch->SetModelFromList(ProgressNotchElement::Model(37.5f));
    EXPECT_FLOAT_EQ(notch->LayoutElement->MinWidth(), 37.5f);
    EXPECT_FLOAT_EQ(notch->LayoutElement->PreferredWidth(), 37.5f);
}

} // namespace
} // namespace Vantreel
