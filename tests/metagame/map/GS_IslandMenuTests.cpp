#include "metagame/map/GS_IslandMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {
namespace {

/// The island-view state on its own, on an island, with the pop-ups of "PersistentUI".
class GS_IslandMenuTest : public IslandTest {
protected:
    GS_IslandMenuTest() {
        ContentManager::LoadSceneAdditive("PersistentUI");
        MergeIsland(IslandRecord());
        State = SceneObject::Create("IslandView")->AddComponent<GS_IslandMenu>();
        Step();
    }

    static void GrantWelcomeBack() {
        GlobalFeatureToggleConfig::Instance()->UseWelcomeBackReward = true;
        // Versioned, as the island fixture has it.
        Merge(Json::Object({{"name", "Mira"}, {"entityVersion", 100}, {"counters", Json::Parse(R"({"countersAsList": [
                                {"type": "WELCOME_BACK_REWARD_RECEIVED", "value": 1}]})")}}));
    }

    Ref<GS_IslandMenu> State;
};

TEST_F(GS_IslandMenuTest, AReturningPlayerIsGreetedByNameFourFramesAfterTheActivation) {
    GrantWelcomeBack();
    State->DoActivate();
    Step(3);
    EXPECT_FALSE(GeneralPopup::IsShown());
    ASSERT_TRUE(StepUntil([] { return GeneralPopup::IsShown(); }, 2));
    const GeneralPopupModel& model = MenuParts::ModelOf(*GeneralPopup::Instance());
    EXPECT_EQ(model.Title, "Welcome back!");
    EXPECT_EQ(model.Message, "Good to see you, Mira. We have put something aside for you.");
    EXPECT_EQ(model.Buttons, GeneralPopupModel::Button::Ok);

    GeneralPopup::CloseMenu();
    State->DoActivate();
    StepSeconds(1);
    EXPECT_FALSE(GeneralPopup::IsShown()) << "the bonus is reported once";
}

} // namespace
} // namespace Vantreel
