/*
 * Drives the one shared tooltip through a TooltipData record that the fixture keeps for the length
 * of a test. A test changes some fields, calls Show, which lets the menus settle, and reads back
 * the visible texts. Fields that a test does not reset carry over into its next call, so the order
 * of the steps matters.
 */
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/BoxItemConfig.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::ElementsAre;

class DefaultTooltipTest : public MenuTest {
protected:
    DefaultTooltipTest() {
        LoadSharedMenus();
        Data.SpawnerCanvas = Place("Assets/GUI/Common/Menu.prefab")->GetComponent<Canvas>();
    }

    // Showing again for the same RefObject closes the tooltip, so an empty list here means closed
    // and not a failure.
    std::vector<std::string> Show() const {
        DefaultTooltip::Show(Data);
        Settle();
        return Texts(*DefaultTooltip::Instance());
    }

    TooltipData Data{.Title = "Title", .Position = {640, 200, 100}};
};

TEST_F(DefaultTooltipTest, ItTogglesForOneObjectAndClosesWithItsScreenOrATapBeside) {
    Data.RefObject = Data.SpawnerCanvas;
    EXPECT_THAT(Show(), ElementsAre("Title"));
    EXPECT_THAT(Show(), ElementsAre());
    EXPECT_THAT(Show(), ElementsAre("Title"));

    // A new RefObject replaces the open content instead of toggling it off.
    Data.RefObject = DefaultTooltip::Instance();
    Data.Title = "Other";
    EXPECT_THAT(Show(), ElementsAre("Other"));
    TestFinger::Tap(Vector2(10, 10));
    Settle();
    EXPECT_FALSE(IsShown<DefaultTooltip>());

    Show();
    Data.SpawnerCanvas->GetSceneObject().SetActive(false);
    Settle();
    EXPECT_FALSE(IsShown<DefaultTooltip>());
}

TEST_F(DefaultTooltipTest, TheBoxTurnsAwayFromTheEdges) {
    using enum TooltipData::EAlignmentState;
    // The borders belong to the edge zones: x = 256 still counts as left while 257 is centred, and
    // a point exactly 256 from the right and 20 from the top is TopRight. A forced Bottom replaces
    // just the vertical half, giving BottomRight, while CenterLeft replaces both halves.
    const float right = Screen::Size().x - 256;
    const float top = Screen::Size().y - 20;
    const std::vector<std::tuple<Vector2, std::optional<TooltipData::EAlignmentState>, std::string>> cases{
        {{256, 100}, {}, "BottomLeft"}, {{257, 100}, {}, "BottomCenter"},
        {{right, top}, {}, "TopRight"}, {{right, top}, Bottom, "BottomRight"},
        {{20, 100}, Top, "TopLeft"},    {{right, top}, CenterLeft, "CenterLeft"}};
    for (const auto& [point, forced, box] : cases) {
        Data.Position = {point.x, point.y, 100};
        Data.ForceAlignment = forced;
        Show();
        EXPECT_NO_THROW(Find(*DefaultTooltip::Instance(), box)) << box;
        // Whichever box is chosen, the anchor has to stay within one unit of the requested point.
        EXPECT_LT(Vector2::Distance(TestFinger::CenterOf(DefaultTooltip::Instance()->Anchor->GetSceneObject()), point),
                  1);
    }
}

TEST_F(DefaultTooltipTest, ItShowsHitpointsProsAndConsOrTheContentOfABox) {
    const auto text = DataAsset::Create<LocalizeTextAsset>();
    text->EN = "Slow";
    Data.Desc = "It walks, and it does not stop walking until something makes it.";
    Data.Hitpoints = 1200;
    Data.ProCons = {{.Type = ProConData::EType::Con, .Desc = text}};
    EXPECT_THAT(Show(), ElementsAre("Title", "Health", "1,200", Data.Desc, "Slow"));

    const auto box = ContentManager::Load<BoxItemConfig>("Assets/GameDesign/GameItems/Boxes/BonusBox.asset");
    BoxLevelConfig& level = box->BoxLevelConfigs.at(1);
    level.TotalCards = 10;
    // Shares are multiplied by the 10 cards: 0.25 gives 2.5 and shows as 2, while 0.06 gives 0.6,
    // less than one card, and gets no line.
    level.RarityConfigs = {{ERarityType::Epic, 0.06f}, {ERarityType::Rare, 0.25f}};
    level.ResourceAmounts = {{level.ResourceAmounts.at(0).ItemConfig, 3, 7}};
    Data.Desc.clear();
    Data.ProCons.clear();
    Data.RewardItem = {.Level = 1, .ItemConfig = box};
    EXPECT_THAT(Show(), ElementsAre("Title", "10 cards", "2 × Rare", "3-7"));

    // The level is an index into BoxLevelConfigs, and one beyond its end leaves the title alone.
    // Hitpoints is still 1200 here, but a reward box keeps it hidden.
    Data.RewardItem->Level = 99;
    EXPECT_THAT(Show(), ElementsAre("Title"));
}

} // namespace
} // namespace Vantreel
