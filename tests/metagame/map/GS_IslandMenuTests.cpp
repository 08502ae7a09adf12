/*
 * Checks what happens in the frames after the island view is activated: the greeting for a
 * returning player and the triggering of targeted offers. The fixture loads the pop-up scene,
 * merges an island and adds the state to an object of its own. Each test then merges the server
 * data it needs, calls DoActivate and steps frame by frame, because the order and the frame of
 * each effect are what is being tested.
 */
#include "metagame/map/GS_IslandMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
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

    // Both parts are set up here: the feature toggle and the counter that reports the bonus as
    // received.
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
    // Three frames must pass without a pop-up, which pins the delay from below; the wait after it
    // is an upper limit.
    Step(3);
    EXPECT_FALSE(GeneralPopup::IsShown());
    ASSERT_TRUE(StepUntil([] { return GeneralPopup::IsShown(); }, 2));
    const GeneralPopupModel& model = MenuParts::ModelOf(*GeneralPopup::Instance());
    EXPECT_EQ(model.Title, "Welcome back!");
    EXPECT_EQ(model.Message, "Good to see you, Mira. We have put something aside for you.");
    EXPECT_EQ(model.Buttons, GeneralPopupModel::Button::Ok);

    GeneralPopup::CloseMenu();
    State->DoActivate();
    // A full second is far longer than the four frames the first greeting took, so a second
    // greeting would have shown up by then.
    StepSeconds(1);
    EXPECT_FALSE(GeneralPopup::IsShown()) << "the bonus is reported once";
}

TEST_F(GS_IslandMenuTest, AfterAFinishedFightTheIslandViewOffersAreTriggeredTheFrameAfterTheGreeting) {
    GlobalFeatureToggleConfig::Instance()->TargetedOffersEnabled = true;
    IapController::Instance().Initialize();
    // Savegame keys use the config id and not the product id, so the product has to be looked up
    // first.
    const auto guidOf = [](std::string_view productId) {
        return IapController::Instance().GetShopItem(std::string(productId))->ConfigId();
    };
    // The starter pack is offered on entering the island view, the cross-promotion on coming back from a fight.
    const std::string starter = guidOf("offer_starter");
    const std::string promotion = ContentManager::ToGuid("Assets/GameDesign/CrossPromotion/CrossPromotion.asset");
    // The starter pack must be active and have a start time of now, and one login is counted.
    Merge(Json::Object(
        {{"entityVersion", 100},
         {"counters",
          Json::Object({{"countersAsList", Json::Array({Json::Object({{"type", "LOG_INS"}, {"value", 1}})})}})},
         {"targetedOffers", Json::Object({{"activeTargetedOffers", Json::Array({starter})},
                                          {"timeLimitedOfferStartTimes", Json::Object({{starter, Date()}})}})}}));
    // A trigger leaves a key in the server savegame, which is how the test sees that it happened.
    const auto triggered = [](const std::string& guid) { return ServerSavegame::HasKey("OfferLastTriggered_" + guid); };

    for (const bool afterFight : {true, false}) {
        // Keys written by the first pass would otherwise make the second pass see offers as
        // triggered before it starts.
        ServerSavegame::DeleteAll();
        if (afterFight) {
            const auto session = MakeShared<SessionData>();
            session->Result = SessionData::EResult::Won;
            MetaGameMain::SetParameters(session);
        }
        State->DoActivate();
        // The greeting comes at the end of the fifth frame, and the triggers two frame ends after it.
        Step(6);
        EXPECT_FALSE(triggered(starter));
        EXPECT_FALSE(triggered(promotion));
        // The seventh frame is the first in which a trigger may appear; the checks before it guard
        // against one that comes too early.
        Step();
        EXPECT_TRUE(triggered(starter)) << "island view entered";
        // The promotion appears in the first pass, where a won session was handed over, and must
        // be absent in the second.
        EXPECT_EQ(triggered(promotion), afterFight) << "island view from an action session";
        // Without this the session of the first pass would still be there in the second, which is
        // meant to have no fight behind it.
        MetaGameMain::ClearSessionData();
    }
}

} // namespace
} // namespace Vantreel
