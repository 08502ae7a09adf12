/*
 * Checks how messages between island camps are sent, shown and remembered as read. The sending
 * tests stall the island request, start the send as a coroutine and look at which requests reached
 * the server before and after the stall ends. The bubble tests merge message pings into the
 * island, build a camp view on it and let UpdateMessageUI choose what to show. Read marks live in
 * Preferences, so they outlast a view and have to be cleared between cases.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/storage/Preferences.h"
#include "framework/core/CoroutineManager.h"
#include "metagame/island/IslandObjects.h"
#include "support/IslandScreensTest.h"
#include "ui/island/IslandMessages.h"
#include "ui/island/IslandObjectMessage.h"
#include "ui/map/IslandPlayerCampView.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;
using testing::Not;

class IslandMessagesTest : public IslandScreensTest {
protected:
    IslandMessagesTest() { MergeIsland(IslandRecord()); }

    // The script stalls every request to this path, so the client stays busy until a test clears
    // the scripts and then resumes what was stalled.
    void StallIslandRequests() {
        GameServer.AddScript({.Path = "/islands/my", .Times = Server::Script::Always, .Fault = Server::EFault::Stall});
        Client().RequestCurrentState();
        Step(2);
    }
};

// Only the start of the request is compared: the receiving camp comes first, then the message, as
// in the arguments of SendMessage.
constexpr std::string_view Ping = "POST /islands/messagePing/camp-pal/hello";

TEST_F(IslandMessagesTest, AMessageWaitsForTheIslandsRequestsAndIsSentAfterThePanelIsGone) {
    StallIslandRequests();
    // Without this the test could pass its wait for the wrong reason, as a free client has nothing
    // to wait for.
    ASSERT_TRUE(Client().CheckIfCanSendMessage("camp-pal", "hello").Busy);
    Answer("/islands/messagePing", IslandRecord());
    CoroutineManager::StartSafeCoroutine(IslandMessages::SendMessage("camp-pal", "hello"));
    // The coroutine was started through CoroutineManager, so the send must not depend on the panel
    // still being there.
    IslandMessages::DestroyInstance();
    StepSeconds(2);
    EXPECT_THAT(TakeSent(), Not(Contains(testing::StartsWith(std::string(Ping)))));
    // The scripts go first; otherwise the stall would also catch later requests to the path.
    GameServer.ClearScripts();
    ResumeStalled();
    StepSeconds(1);
    Settle();
    EXPECT_THAT(TakeSent(), Contains(testing::StartsWith(std::string(Ping))));
}

TEST_F(IslandMessagesTest, AMessageIsDroppedAfterTenBusyChecks) {
    StallIslandRequests();
    CoroutineManager::StartSafeCoroutine(IslandMessages::SendMessage("camp-pal", "hello"));
    // Six seconds outlast all ten checks, while the two seconds in the test above stay within
    // them.
    StepSeconds(6);
    // The server answers again before the assertion, so a message still waiting would now go out
    // and be noticed.
    GameServer.ClearScripts();
    ResumeStalled();
    StepSeconds(1);
    Settle();
    EXPECT_THAT(TakeSent(), Not(Contains(testing::StartsWith(std::string(Ping)))));
}

TEST_F(IslandMessagesTest, ABubblePassesOverAMessageThatNoOptionListHolds) {
    GlobalFeatureToggleConfig::Instance()->UseMessaging = true;
    const auto ping = [](std::string id, std::string messageId, int hoursAgo) {
        return Json::Object({{"id", id},
                             {"messageId", messageId},
                             {"onObjectId", "camp-pal"},
                             {"playerProfileId", "ann"},
                             {"createdAt", Date(TimeSpan::FromHours(-hoursAgo))},
                             {"validUntil", Date(TimeSpan::FromHours(1))}});
    };
    const std::string thanks = GuidOf("Localization/Messages/Thanks");
    auto camp = MakeShared<IslandPlayerCamp>();
    camp->ObjectID = "camp-pal";
    // Only the own camp shows what others left on it.
    camp->PlayerId = PlayerProfile::Client().Id();
    // In the first case the older ping, three hours old, has an unknown option, so the one from
    // two hours ago is shown. In the second neither is known and nothing is shown.
    const struct {
        Json Pings;
        std::optional<std::string> Shown;
    } cases[] = {
        {Json::Array({ping("odd", "no-such-option", 3), ping("known", thanks, 2)}), "known"},
        {Json::Array({ping("odd", "no-such-option", 3), ping("odder", "gone-too", 2)}), std::nullopt},
    };
    for (const auto& [pings, shown] : cases) {
        // The read mark that one case leaves for camp-pal would otherwise carry over into the
        // next.
        IslandObjectMessage::ClearMessageRelatedDevicePrefs();
        MergeIsland(IslandRecord(Json::Object({{"messagePings", pings}, {"entityVersion", Client().Version() + 1}})));
        const Ref<IslandPlayerCampView> view = Make<IslandPlayerCampView>("Camp");
        view->InitWithIslandObject(camp);
        view->UpdateMessageUI();

        EXPECT_EQ(view->HasRelatedMessages(), shown.has_value());
        EXPECT_EQ(view->OldestRelevantMessage ? std::optional(view->OldestRelevantMessage->ID) : std::nullopt, shown);
        EXPECT_TRUE(Preferences::HasKey("LastReadMessages_camp-pal"))
            << "a message that cannot be shown counts as read";
        Destroy(view->GetSceneObject());
        Settle();
        TakeErrors();
    }
}

TEST_F(IslandMessagesTest, AMessageReadInTheBubbleStaysReadInTheNextRun) {
    GlobalFeatureToggleConfig::Instance()->UseMessaging = true;
    MergeIsland(IslandRecord(
        Json::Object({{"entityVersion", 2},
                      {"messagePings", Json::Array({Json::Object({{"id", "thanks"},
                                                                  {"messageId", GuidOf("Localization/Messages/Thanks")},
                                                                  {"onObjectId", "camp-me"},
                                                                  {"playerProfileId", "ann"},
                                                                  {"createdAt", Date(TimeSpan::FromHours(-1))},
                                                                  {"validUntil", Date(TimeSpan::FromHours(1))}})})}})));
    auto camp = MakeShared<IslandPlayerCamp>();
    camp->ObjectID = "camp-me";
    camp->PlayerId = PlayerProfile::Client().Id();
    // Each call builds a new view of the same camp, so nothing that an earlier view remembers can
    // answer for it.
    const auto viewOfCamp = [&] {
        const Ref<IslandPlayerCampView> view = Make<IslandPlayerCampView>("Camp");
        view->InitWithIslandObject(camp);
        view->UpdateMessageUI();
        return view;
    };
    const Ref<IslandPlayerCampView> view = viewOfCamp();
    ASSERT_TRUE(view->HasRelatedMessages());
    const auto bubbles = FindObjectsOfType<IslandObjectMessage>();
    ASSERT_EQ(bubbles.size(), 1u);
    bubbles.front()->Expand();
    Settle();
    TakeErrors();

    // The ping stays on the island and is valid for another hour, so only a stored read mark can
    // hide it from the second view.
    Preferences::Reload();
    EXPECT_FALSE(viewOfCamp()->HasRelatedMessages());
}

} // namespace
} // namespace Vantreel
