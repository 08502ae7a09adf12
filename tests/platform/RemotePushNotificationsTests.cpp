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
    StepSeconds(119.0f, 0.5f);
    EXPECT_EQ(GameServer.Received(path).size(), 1u);

    StepSeconds(200.0f, 0.5f);
    PushService::Instance().DeliverRegistration("provider", "token-2");
    Step(5);
    EXPECT_EQ(GameServer.Received(path).size(), 2u);
    EXPECT_EQ(GameServer.State().At("pushTokens").Members().front().Value.At("token"), Json("token-1"));
}

} // namespace
} // namespace Vantreel
