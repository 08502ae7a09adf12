#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "support/ActionLevelTest.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/hud/meters/LaneZombieInfo.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

constexpr std::string_view WalkerConfig = "Assets/GameDesign/Zombies/Config_Zombie_Walker.asset";

/// The beach's three lane panels, over a horde whose elite grabbers and walkers alternate over its lanes.
class LaneZombieInfoTest : public ActionLevelTest {
protected:
    LaneZombieInfoTest() {
        // Eight zombies, the grabbers even and the walkers odd, go down the lanes by turns: lane 1 gets a grabber, a
        // walker and a grabber; lane 2 a walker, a grabber and a walker; lane 3 a grabber and a walker.
        SetCommandLine("-SZName Config_Zombie_Grabber,Config_Zombie_Walker -SZAmount 4 -SZWaves 2 -SZAnyLane 1");
    }

    /// The shown panels, from the left: the beach puts lane 1 to the left, then lane 2 and lane 3.
    static std::vector<Ref<WorldWidget>> ShownPanels() {
        std::vector<Ref<WorldWidget>> panels;
        for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
            if (widget && widget->GetComponent<LaneZombieInfoInstance>() && widget->IsActiveAndEnabled()) {
                panels.push_back(widget);
            }
        }
        std::ranges::sort(panels, {}, [](const Ref<WorldWidget>& panel) { return panel->WorldPos().x; });
        return panels;
    }

    /// Each chip of the panel as "name amount", and "new" for a type that the player has not met, with the picture and
    /// the number that it shows checked on the way.
    static std::vector<std::string> Chips(const WorldWidget& panel) {
        std::vector<std::string> chips;
        for (const Ref<UIListElementBase>& element : panel.GetComponent<UIList>()->Elements()) {
            const Ref<HordeItemElement> chip = element->GetComponent<HordeItemElement>();
            const HordeItemElement::Model& model = chip->GetModel();
            EXPECT_EQ(chip->Image->GetSprite(), model.RelatedZombieConfig->Icon.Load<Sprite>());
            EXPECT_TRUE(chip->Image->GetSprite());
            if (!chip->AmountText || !chip->AmountText->IsActiveAndEnabled()) {
                ADD_FAILURE() << "the chip shows no count";
                continue;
            }
            EXPECT_EQ(chip->AmountText->GetComponent<TextLabel>()->Text(), std::to_string(model.Amount));
            chips.push_back(model.RelatedZombieConfig->Name() + " " + std::to_string(model.Amount) +
                            (model.ShouldGlow ? " new" : ""));
        }
        return chips;
    }
};

TEST_F(LaneZombieInfoTest, EachLaneListsItsTypesAndCountsElitesLastThroughTheBuildPhaseLoadedAsTheGameDoes) {
    // The game loads the level's own scene frames before the one of its state machine, which makes the horde.
    const Ref<ZombieConfig> walker = ContentManager::Load<ZombieConfig>(WalkerConfig);
    walker->DiscoverType(/*save=*/false);
    ASSERT_TRUE(walker->IsDiscovered());
    OpenLevel(/*framesBetweenScenes=*/2);
    Step(2);
    const std::vector<Ref<WorldWidget>> panels = ShownPanels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_THAT(Chips(*panels[0]), testing::ElementsAre("Config_Zombie_Walker 1", "Config_Zombie_Grabber 2 new"));
    EXPECT_THAT(Chips(*panels[1]), testing::ElementsAre("Config_Zombie_Walker 2", "Config_Zombie_Grabber 1 new"));
    EXPECT_THAT(Chips(*panels[2]), testing::ElementsAre("Config_Zombie_Walker 1", "Config_Zombie_Grabber 1 new"));
    // The build phase's HUD is asked once to introduce the grabber, which every lane brings, and never the walker.
    std::vector<std::string> introduced;
    for (const IntroTrapZombieScreen::Model& intro : TrapPlacingHUD::Instance()->GetIntroModels()) {
        introduced.push_back(intro.Zombie ? intro.Zombie->Name() : "a trap");
    }
    EXPECT_THAT(introduced, testing::ElementsAre("Config_Zombie_Grabber"));

    // The panels keep through the build phase and all go in the frame in which the fight begins.
    StepSeconds(2);
    EXPECT_EQ(ShownPanels().size(), 3u);
    Game().SwitchState(GameMain::EState::Action);
    Step();
    EXPECT_THAT(ShownPanels(), testing::IsEmpty());
    EXPECT_THAT(FindObjectsOfType<LaneZombieInfo>(), testing::IsEmpty()) << "the lanes' own objects hide too";
}

} // namespace
} // namespace Vantreel
