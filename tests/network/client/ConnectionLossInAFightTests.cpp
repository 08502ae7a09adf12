#include "network/client/ConnectionLostHandler.h"
#include "network/client/HalClient.h"
#include "support/ActionLevelTest.h"
#include "ui/hud/ActionHud.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {
namespace {

class ConnectionLossInAFight : public ActionLevelTest {
protected:
    /// Long enough for a request to use up its own retries.
    static constexpr float LossSeconds = 35;

    ConnectionLossInAFight() {
        StartFight();
        // The sample's consumables have no prefab to show on the HUD yet.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Unable to load consumable")));
        // Without zombies none reaches the gates, and a held horde cannot be beaten: the fight lasts.
        Game().StopSpawning();
    }

    /// Loses a request to a server that has stopped.
    void Lose() {
        GameServer.Stop();
        HalClient::Instance().Send(
            EHttpMethod::Get, "/version", [outcomes = _Outcomes](const Shared<RestResponse<>>&) { ++outcomes->first; },
            [outcomes = _Outcomes](const Shared<ErrorResponse>&) { ++outcomes->second; });
        StepSeconds(LossSeconds);
        ASSERT_TRUE(GameMain::IsActive<GS_Action>()) << "the fight goes on meanwhile";
        ASSERT_TRUE(ConnectionLostHandler::Instance().IsConnectionLost());
    }

    static bool ShowsIcon() { return ActionHud::Instance()->ConnectionIssueIcon->ActiveSelf(); }

    int Successes() const { return _Outcomes->first; }
    int Failures() const { return _Outcomes->second; }

private:
    Shared<std::pair<int, int>> _Outcomes = MakeShared<std::pair<int, int>>();
};

TEST_F(ConnectionLossInAFight, TheLostRequestIsRetriedUnderTheIconUntilTheServerIsBack) {
    Lose();
    EXPECT_TRUE(ShowsIcon());
    EXPECT_FALSE(GeneralPopup::IsShown());

    GameServer.Start();
    ASSERT_TRUE(StepUntil([this] { return Successes() > 0; }, 30));
    StepSeconds(1);
    EXPECT_EQ(Successes(), 1);
    EXPECT_EQ(Failures(), 0);
    EXPECT_FALSE(ShowsIcon());
    EXPECT_FALSE(GeneralPopup::IsShown());
    EXPECT_FALSE(ConnectionLostHandler::Instance().IsConnectionLost());
}

TEST_F(ConnectionLossInAFight, AfterFortySecondsThePlayerIsAsked) {
    Lose();
    StepSeconds(45);
    EXPECT_TRUE(GeneralPopup::IsShown());
    EXPECT_EQ(Successes() + Failures(), 0) << "the request is held, not given up";
}

} // namespace
} // namespace Vantreel
