/*
 * Feeds the client answers that parse as JSON but do not fit the request, during the start-up and
 * after it. A test scripts the answer for a path, runs the start or a single call, and reads from
 * the recorded outcomes which callback ran. It then checks that the island or profile held by the
 * client is unchanged or still invalid, since a refused answer must not be merged even in part.
 * One test takes the opposite case, where a changed island is correct because a join came in
 * between.
 */
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandRemote.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/RecordingServerTest.h"
#include "network/client/HalClient.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Answers that read as JSON but cannot be what the client asked for: each must fail as an unreadable answer does.
class UnreadableAnswerTest : public RecordingServerTest {
protected:
    // Without a handler of its own the fixture could not see default error reports. The "shown"
    // entries they leave are ignored by matchers that look for a particular entry.
    UnreadableAnswerTest() {
        Session::Instance().ConnectionErrorHandler = [this](const auto&) { Record("shown"); };
    }

    /// Runs the start-up once, with the next answer to `path` in place of the server's.
    void StartWith(const std::string& path, const std::string& body) {
        GameServer.AddScript({.Path = path, .Status = HttpStatus::Ok, .Body = body});
        Session::Instance().Initialize([this] { Record("started"); }, [this](const auto&) { Record("failed"); });
        StepSeconds(3);
    }

    /// A profile of the signed-in player with the members given.
    static std::string Profile(const std::string& members) {
        // Doubled braces come out as single ones. The members go in as raw JSON after a comma, so
        // they must not be empty: "campLevel":-3 gives an object with id, name and campLevel.
        return Format(R"({{"id":"{0}","name":"Bob",{1}}})", HalClient::Instance().AccountId(), members);
    }

    static testing::Matcher<std::vector<std::string>> Failed() {
        return AllOf(Contains("failed"), Not(Contains("started")));
    }
};

TEST_F(UnreadableAnswerTest, AnIslandThatIsNoneOrNotTheJoinedOneFailsTheStartAndIsNotMerged) {
    SignIn();
    // Repeated for each start below, so that every run expects isle-a and the island answer is the
    // part that varies.
    GameServer.AddScript({.Path = "/islands/hasJoined",
                          .Times = Server::Script::Always,
                          .Status = HttpStatus::Ok,
                          .Body = R"({"islandId":"isle-a"})"});
    // In turn: nothing at all, the right island without a config, a different island, and a config
    // without an island.
    for (const std::string body :
         {"{}", R"({"islandId":"isle-a"})", R"({"islandId":"isle-b","configId":"c"})", R"({"configId":"c"})"}) {
        StartWith("/islands/my", body);
        EXPECT_THAT(TakeOutcomes(), Failed()) << body;
        EXPECT_FALSE(Island::Client().IsValid()) << body;
    }
    ExpectError("Error while parsing", 4);

    // The player has been put off the island since the join check: the server names a config and no island.
    StartWith("/islands/my", R"({"configId":"emptyIsland"})");
    EXPECT_THAT(TakeOutcomes(), Contains("started"));
    // The same shape with config "c" was refused above. With emptyIsland it counts as a valid
    // answer, and the start succeeds without an island.
    EXPECT_FALSE(Island::Client().IsValid());
}

TEST_F(UnreadableAnswerTest, AnIslandAnswerAfterTheStartThatIsAnotherOrNoneLeavesTheJoinedIsland) {
    StartSession();
    const std::string joined = Island::Client().IslandId();
    ASSERT_FALSE(joined.empty());

    // The answer is complete in itself but names another island, so the message is reported as
    // refused and the island is not switched.
    GameServer.AddScript({.Path = "/islands/messagePing/",
                          .Status = HttpStatus::Ok,
                          .Body = R"({"islandId":"elsewhere","configId":"c"})"});
    Island::Client().SendMessage("camp", "hello", [this] { Record("pinged"); }, [this] { Record("refused"); });
    // A join takes the island's lock only when it is free.
    StepSeconds(3);
    // The join succeeds by its status, but its island part is empty, so there is nothing to join.
    GameServer.AddScript(
        {.Path = "/islands/createJoin/", .Status = HttpStatus::Ok, .Body = R"({"islandResponse":{}})"});
    Island::Client().CreateAndJoinIsland(
        "type", [this] { Record("joined"); }, [this](const auto&) { Record("not joined"); });
    StepSeconds(3);

    EXPECT_THAT(TakeOutcomes(),
                AllOf(Contains("refused"), Contains("not joined"), Not(Contains("pinged")), Not(Contains("joined"))));
    // The island object and the separately kept joined id must agree, and both must still name the
    // island from the start.
    EXPECT_EQ(Island::Client().IslandId(), joined);
    EXPECT_EQ(Island::JoinedIslandId(), joined);
    ExpectError("Error while parsing", 2);
}

TEST_F(UnreadableAnswerTest, ARequestQueuedBehindAJoinIsCheckedAgainstTheNewlyJoinedIsland) {
    // Switched on before the start, because the test joins a new island while it is still on the
    // old one.
    GameServer.EditDesign([](Json& design) {
        if (design.IsObject()) {
            design["toggles"].Set("featureToggleUseJoinWithoutLeave", true);
        }
    });
    StartSession();
    const std::string left = Island::Client().IslandId();
    ASSERT_EQ(Island::JoinedIslandId(), left);
    const std::string configId = Island::Client().Config()->ConfigId();
    // Taken before the join, so that the final count shows exactly one more request for the
    // island.
    const std::size_t asked = ReceivedPaths("/islands/my").size();

    // The join stays under way until the server answers it, so the request for the island waits for its lock.
    GameServer.AddScript({.Path = "/islands/createJoin/", .Fault = Server::EFault::Stall});
    Island::Client().CreateAndJoinIsland(
        configId, [this] { Record("joined"); }, [this](const auto&) { Record("not joined"); });
    Step(2);
    // Makes sure that the join really holds the lock; otherwise the next request would go out at
    // once and the queue would not be tested.
    ASSERT_TRUE(IslandRemote::IslandBusy());
    // Null here means queued, not failed: its callback runs after the join is answered.
    EXPECT_EQ(
        Island::Client().RequestCurrentState([this] { Record("state"); }, [this](const auto&) { Record("no state"); }),
        nullptr);
    ResumeStalled();
    StepSeconds(3);

    // The queued request was made while the old island was joined, but its answer describes the
    // new one. Checked against the island at the time of asking, it would have recorded "no
    // state".
    EXPECT_THAT(TakeOutcomes(), ElementsAre("joined", "state"));
    const std::string joined = Island::Client().IslandId();
    EXPECT_FALSE(joined.empty() || joined == left) << joined;
    EXPECT_EQ(Island::JoinedIslandId(), joined);
    EXPECT_EQ(ReceivedPaths("/islands/my").size(), asked + 1);
}

TEST_F(UnreadableAnswerTest, AProfileWithANegativeNumberFailsTheStartAndLaterChangesNothing) {
    SignIn();
    // Each entry puts one negative number into a different part of the profile, so a failing run
    // names the part that let it through.
    const std::string negatives[] = {
        R"("campLevel":-3)",
        R"("killedZombies":-1)",
        R"("inventoryItems":[{"configId":"coins","amount":-20}])",
        R"("inventoryItems":[{"configId":"hero","level":-1}])",
        R"("campItems":[{"configId":"trap","itemId":"t","boostLevel":-1}])",
        R"("counters":{"countersAsList":[{"type":"HORDE_WINS","value":-1}]})",
        R"("islandStates":[{"islandConfigId":"a","islandLevel":-2}])",
        R"("achievements":[{"achievementConfigId":"a","trackerCounter":-5}])",
        R"("bonusBoxState":{"numTimesOpened":-1})",
        R"("purchasedItems":{"offer":-1})",
    };
    for (const std::string& members : negatives) {
        StartWith("/playerProfiles", Profile(members));
        EXPECT_THAT(TakeOutcomes(), Failed()) << members;
    }
    EXPECT_FALSE(PlayerProfile::Client().IsValid());
    // One logged error for each entry, so the count follows the table when a row is added.
    ExpectError("Error while parsing", static_cast<int>(std::size(negatives)));

    StartSession();
    const std::string before = PlayerProfile::Client().Serialize();
    // The camp level is acceptable and the amount is not. Merging member by member would already
    // have changed the level before reaching the bad number, which the comparison of the
    // serialized profiles would reveal.
    GameServer.AddScript({.Path = "/playerProfiles/my",
                          .Status = HttpStatus::Ok,
                          .Body = Profile(R"("campLevel":2,"inventoryItems":[{"configId":"coins","amount":-20}])")});
    PlayerProfile::Client().RequestCurrentProfile([this] { Record("merged"); },
                                                  [this](const auto&) { Record("refused"); });
    StepSeconds(3);
    EXPECT_THAT(TakeOutcomes(), AllOf(Contains("refused"), Not(Contains("merged"))));
    EXPECT_EQ(PlayerProfile::Client().Serialize(), before);
    ExpectError("Error while parsing");
}

} // namespace
} // namespace Vantreel
