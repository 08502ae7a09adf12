/*
 * Checks which marker a pro or con row switches on for a given type, with and without an icon of
 * its own. A menu is authored from JSON with one inactive template row, UIList builds a row from
 * it for each data entry, and the test then reads the active flags of the markers inside the rows.
 * The order of the entries ties everything together, since rows are matched to their expected
 * markers by index.
 */
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "support/MenuTest.h"
#include "ui/campbuilding/ProConListElement.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using ProConRowTest = MenuTest;

TEST_F(ProConRowTest, ALineShowsTheIconOfItsTypeOrItsOwnIconForEitherType) {
    // Each look has a marker of its own, so that a con with its own icon is told from a pro with one.
    const Ref<SceneObject> list = Author(R"({
        "$extends": "./Menu.prefab",
        "/Line": {"active": false,
                  "ProConListElement": {"Description": "Text", "CustomIcon": "Custom",
                                        "Type": {"Pro": "Pro", "Con": "Con", "ProWithCustomIcon": ["Custom", "ProMark"],
                                                 "ConWithCustomIcon": ["Custom", "ConMark"]}},
                  "/Pro": {}, "/Con": {}, "/ProMark": {}, "/ConMark": {},
                  "/Custom": {"$extends": "./Icon.prefab"},
                  "/Text": {"$extends": "./Value.prefab"}},
        "/Lines": {"$extends": "./Row.prefab", "UIList": {"ElementPrefab": "../Line"}}
    })");
    const WeakAssetReference star =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/GUI/Common/Sprites/Star.png"));
    list->GetComponentInChildren<UIList>()->Show(std::vector<ProConData>{
        {.Type = ProConData::EType::Pro},
        {.Type = ProConData::EType::Con},
        {.Type = ProConData::EType::Pro, .OverrideIcon = star},
        {.Type = ProConData::EType::Con, .OverrideIcon = star},
    });

    // Four, not five: the template carries a ProConListElement too, but it is inactive and so is
    // not counted.
    const std::vector<Ref<ProConListElement>> lines = list->GetComponentsInChildren<ProConListElement>();
    ASSERT_EQ(lines.size(), 4u);
    const auto shows = [&](std::size_t line, std::string_view icon) {
        return Part(lines[line]->GetSceneObject(), icon).ActiveSelf();
    };
    // The one marker that each line shows, in the order of the lines.
    const std::array<std::string_view, 4> expected{"Pro", "Con", "ProMark", "ConMark"};
    // Checks all sixteen pairs, so a row that shows a second marker besides its own fails as well.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (const std::string_view marker : expected) {
            EXPECT_EQ(shows(line, marker), marker == expected[line]) << line << " " << marker;
        }
        // Rows 2 and 3 are the ones given an OverrideIcon, so Custom must stay off in rows 0 and
        // 1.
        EXPECT_EQ(shows(line, "Custom"), line >= 2) << line;
    }
    EXPECT_TRUE(lines[3]->CustomIcon->GetSprite()) << "a con's own icon is loaded into it";
}

} // namespace
} // namespace Vantreel
