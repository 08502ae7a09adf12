/*
 * Checks when an idle player's guard gives up and which keep-alive requests it sends until then.
 * Play moves time on in quarter-second steps, so each stretch of seconds continues from the one
 * before it in the same test. The server script is added before StartGuard because the first
 * request is due at the start: seven in 400 seconds are that one and one for each of six full
 * minutes.
 */
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "network/session/Session.h"
#include "support/IslandTest.h"
#include "ui/system/popups/TimeOutTextPopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OnlineTimeoutGuardTest : public IslandTest {
protected:
    OnlineTimeoutGuardTest() { MergeIsland(IslandRecord()); }

    static void Play(float seconds) { StepSeconds(seconds, 0.25f); }

    void AnswerKeepAlives(int status) {
        GameServer.AddScript({.Path = KeepAlive, .Times = Server::Script::Always, .Status = status, .Body = "true"});
    }

    const std::string KeepAlive = "/islands/isle/attackHorde/h/refresh/v2";
    const Ref<OnlineTimeoutGuard> Guard = Make<OnlineTimeoutGuard>();
};

TEST_F(OnlineTimeoutGuardTest, AnIdlePlayerTimesOutAfterFiveMinutes) {
    ContentManager::Instantiate<SceneObject>("Assets/GUI/System/TimeOutTextPopup.prefab");
    const Ref<TimeOutTextPopup> countdown = TimeOutTextPopup::Instance();
    EXPECT_FALSE(Guard->StartGuard("", true));
    ASSERT_TRUE(Guard->StartGuard("h", false));
    // 238 + 32 = 270 seconds leave 30 of the 300, when the popup must be up; 28 more make 298,
    // still active, and 4 more pass the limit at 302.
    Play(238);
    EXPECT_FALSE(countdown->ShowingOrShown());
    Play(32);
    EXPECT_TRUE(countdown->ShowingOrShown());
    EXPECT_THAT(countdown->GetComponentInChildren<TextLabel>()->Text(), testing::ContainsRegex("in (29|30) seconds"));
    Play(28);
    EXPECT_TRUE(Guard->IsActive());
    Play(4);
    EXPECT_FALSE(Guard->IsActive() || countdown->ShowingOrShown());
    EXPECT_THAT(ReceivedPaths(KeepAlive), IsEmpty());
}

TEST_F(OnlineTimeoutGuardTest, AKeepAliveAMinutePushesTheTimeOutBack) {
    AnswerKeepAlives(HttpStatus::Ok);
    Guard->StartGuard("h", true);
    Play(400);
    EXPECT_TRUE(Guard->IsActive());
    EXPECT_THAT(ReceivedPaths(KeepAlive), SizeIs(7));

    Guard->StartGuard("FinalHorde", true);
    Play(400);
    EXPECT_TRUE(Guard->IsActive());
    // The shorter path would also match a keep-alive sent for this second id.
    EXPECT_THAT(ReceivedPaths("/islands/isle"), SizeIs(7));
}

TEST_F(OnlineTimeoutGuardTest, ADroppedKeepAliveDoesNotBlockTheNext) {
    AnswerKeepAlives(HttpStatus::Ok);
    Session::Instance().Disconnect();
    // The request due now meets a closed session and is lost; the one counted below is the next
    // minute's.
    Guard->StartGuard("h", true);
    Play(10);
    StartSession();
    MergeIsland(IslandRecord(Json::Object({{"entityVersion", 1000}})));
    Play(60);
    EXPECT_THAT(ReceivedPaths(KeepAlive), SizeIs(1));
}

} // namespace
} // namespace Vantreel
