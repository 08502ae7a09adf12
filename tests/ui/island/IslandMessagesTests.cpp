#include "framework/core/CoroutineManager.h"
#include "support/IslandScreensTest.h"
#include "ui/island/IslandMessages.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;
using testing::Not;

class IslandMessagesTest : public IslandScreensTest {
protected:
    IslandMessagesTest() { MergeIsland(IslandRecord()); }

    void StallIslandRequests() {
        GameServer.AddScript({.Path = "/islands/my", .Times = Server::Script::Always, .Fault = Server::EFault::Stall});
        Client().RequestCurrentState();
        Step(2);
    }
};

constexpr std::string_view Ping = "POST /islands/messagePing/camp-pal/hello";

TEST_F(IslandMessagesTest, AMessageWaitsForTheIslandsRequestsAndIsSentAfterThePanelIsGone) {
    StallIslandRequests();
    ASSERT_TRUE(Client().CheckIfCanSendMessage("camp-pal", "hello").Busy);
    Answer("/islands/messagePing", IslandRecord());
    CoroutineManager::StartSafeCoroutine(IslandMessages::SendMessage("camp-pal", "hello"));
    IslandMessages::DestroyInstance();
    StepSeconds(2);
    EXPECT_THAT(TakeSent(), Not(Contains(testing::StartsWith(std::string(Ping)))));
    GameServer.ClearScripts();
    ResumeStalled();
    StepSeconds(1);
    Settle();
    EXPECT_THAT(TakeSent(), Contains(testing::StartsWith(std::string(Ping))));
}

TEST_F(IslandMessagesTest, AMessageIsDroppedAfterTenBusyChecks) {
    StallIslandRequests();
    CoroutineManager::StartSafeCoroutine(IslandMessages::SendMessage("camp-pal", "hello"));
    StepSeconds(6);
    GameServer.ClearScripts();
    ResumeStalled();
    StepSeconds(1);
    Settle();
    EXPECT_THAT(TakeSent(), Not(Contains(testing::StartsWith(std::string(Ping)))));
}

} // namespace
} // namespace Vantreel
