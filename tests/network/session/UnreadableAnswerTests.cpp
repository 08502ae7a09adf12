#include "metagame/island/Island.h"
#include "network/RecordingServerTest.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// Answers that read as JSON but cannot be what the client asked for: each must fail as an unreadable answer does.
class UnreadableAnswerTest : public RecordingServerTest {
protected:
    UnreadableAnswerTest() {
        Session::Instance().ConnectionErrorHandler = [this](const auto&) { Record("shown"); };
    }

    /// Runs the start-up once, with the next answer to `path` in place of the server's.
    void StartWith(const std::string& path, const std::string& body) {
        GameServer.AddScript({.Path = path, .Status = HttpStatus::Ok, .Body = body});
        Session::Instance().Initialize([this] { Record("started"); }, [this](const auto&) { Record("failed"); });
        StepSeconds(3);
    }

    static testing::Matcher<std::vector<std::string>> Failed() {
        return AllOf(Contains("failed"), Not(Contains("started")));
    }
};

TEST_F(UnreadableAnswerTest, AnIslandThatIsNoneOrNotTheJoinedOneFailsTheStartAndIsNotMerged) {
    SignIn();
    GameServer.AddScript({.Path = "/islands/hasJoined",
                          .Times = Server::Script::Always,
                          .Status = HttpStatus::Ok,
                          .Body = R"({"islandId":"isle-a"})"});
    for (const std::string body : {"{}", R"({"islandId":"isle-a"})", R"({"islandId":"isle-b","configId":"c"})"}) {
        StartWith("/islands/my", body);
        EXPECT_THAT(TakeOutcomes(), Failed()) << body;
        EXPECT_FALSE(Island::Client().IsValid()) << body;
    }
    ExpectError("Error while parsing", 3);

    // The player has been put off the island since the join check: the server names a config and no island.
    StartWith("/islands/my", R"({"configId":"emptyIsland"})");
    EXPECT_THAT(TakeOutcomes(), Contains("started"));
    EXPECT_FALSE(Island::Client().IsValid());
}

TEST_F(UnreadableAnswerTest, AnIslandAnswerAfterTheStartThatIsAnotherOrNoneLeavesTheJoinedIsland) {
    StartSession();
    const std::string joined = Island::Client().IslandId();
    ASSERT_FALSE(joined.empty());

    GameServer.AddScript({.Path = "/islands/messagePing/",
                          .Status = HttpStatus::Ok,
                          .Body = R"({"islandId":"elsewhere","configId":"c"})"});
    Island::Client().SendMessage("camp", "hello", [this] { Record("pinged"); }, [this] { Record("refused"); });
    // A join takes the island's lock only when it is free.
    StepSeconds(3);
    GameServer.AddScript(
        {.Path = "/islands/createJoin/", .Status = HttpStatus::Ok, .Body = R"({"islandResponse":{}})"});
    Island::Client().CreateAndJoinIsland(
        "type", [this] { Record("joined"); }, [this](const auto&) { Record("not joined"); });
    StepSeconds(3);

    EXPECT_THAT(TakeOutcomes(),
                AllOf(Contains("refused"), Contains("not joined"), Not(Contains("pinged")), Not(Contains("joined"))));
    EXPECT_EQ(Island::Client().IslandId(), joined);
    EXPECT_EQ(Island::JoinedIslandId(), joined);
    ExpectError("Error while parsing", 2);
}

} // namespace
} // namespace Vantreel
