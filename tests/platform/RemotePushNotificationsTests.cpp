/*
 * Checks that the phone's push token is registered at the game server, tried again after a
 * refusal, and not sent again once it is accepted. Time is stepped by hand and requests are
 * counted by path. The second test counts listeners instead, which repeated starts would otherwise
 * pile up.
 */
#include "engine/device/PhoneServices.h"
#include "platform/notifications/RemotePushNotifications.h"
#include "support/ServerTest.h"

namespace Vantreel {
namespace {

using PushToken = ServerTest;

TEST_F(PushToken, ALateTokenIsRegisteredOnceAndRetriedAfterTwoMinutes) {
    const std::string path = "/playerProfiles/pnTokenRegistration";
    StartSession();
    RemotePushNotifications::Init(*SceneObject::Create("Owner"));
    GameServer.AddScript({.Path = path, .Status = 400});
    PushService::Instance().DeliverRegistration("provider", "token-1");
    // One second short of the two minutes, only the refused request may have gone out.
    StepSeconds(119.0f, 0.5f);
    EXPECT_EQ(GameServer.Received(path).size(), 1u);

    StepSeconds(200.0f, 0.5f);
    // The retry has succeeded by now, so a further token sends nothing: the count stays at 2 and
    // the server keeps token-1.
    PushService::Instance().DeliverRegistration("provider", "token-2");
    Step(5);
    EXPECT_EQ(GameServer.Received(path).size(), 2u);
    EXPECT_EQ(GameServer.State().At("pushTokens").Members().front().Value.At("token"), Json("token-1"));
}

TEST_F(PushToken, TheListenersOfEarlierStartsOfTheSessionAreLetGo) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    for (int start = 0; start < 5; ++start) {
        RemotePushNotifications::Init(*owner);
        Step(1);
    }
    // The last start's listener, and the one before it, still alive when the last was added.
    EXPECT_LE(PushService::Instance().ListenerCount(), 2u);
}

} // namespace
} // namespace Vantreel
