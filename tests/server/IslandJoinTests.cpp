/*
 * Checks how a player who already has an island moves to another one, and when the leave cooldown
 * stops them. The fixture edits the sample design, starts a local server on it, logs in two
 * players, makes them friends and has the host invite the guest. The parameterised tests then send
 * one road's requests in order as the guest, while a separate test joins newly made islands.
 * Results are read both from the server's answers and from its world state, since a move has to
 * show in the player's own island and in the camps of both islands.
 */
#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "server/LocalServer.h"
#include "support/AccountRequests.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

/// How a client follows an invitation: the island panel reserves the island and joins it, and a client may also accept
/// the invitation at once. The paths that it sends, in order, of the island's id.
struct Road {
    std::string Name;
    std::vector<std::string> Paths;
};

// GoogleTest finds this through argument-dependent lookup when it describes a parameter, so it has
// to stay in the namespace of Road.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.Name;
}

std::vector<std::string> PathsTo(const Road& road, const std::string& islandId) {
    std::vector<std::string> paths;
    for (const std::string& path : road.Paths) {
        // With the id "abc", "/islands/@/join/v2" is cut into "/islands/" and "/join/v2" and
        // becomes "/islands/abc/join/v2". Every path needs an '@': without one, npos + 1 wraps to
        // 0 and the whole path would follow the id a second time.
        paths.push_back(path.substr(0, path.find('@')) + islandId + path.substr(path.find('@') + 1));
    }
    return paths;
}

/// A host and a guest of the sample design, each on a default island of their own; the host's island has places beside
/// its residents', and the host has invited the guest.
class IslandJoinTest : public EngineTest, public AccountRequests, public testing::WithParamInterface<Road> {
protected:
    IslandJoinTest() : Game(ServerOptions{.Content = DataFolders::StreamingAssets()}) {
        Game.EditDesign([](Json& design) {
            design["toggles"].Set("featureToggleSkipTutorial", true);
            Json& locations = design["islands"][design.At("defaultIsland").AsString()]["locations"];
            // The default island has to have at least one such camp. It is copied out, so that the
            // loop does not read from the list that it adds to.
            const Json camp = *std::ranges::find_if(
                locations.Items(), [](const Json& location) { return location.Get("type") == Json("PlayerCamp"); });
            for (int extra = 1; extra <= 5; ++extra) {
                // Each place is a fresh copy that differs from the first camp only in its id,
                // ExtraCamp1 to ExtraCamp5.
                locations.Add(Json(camp).Set("locationId", "ExtraCamp" + std::to_string(extra)));
            }
        });
        Game.Start();
        Host = LogIn();
        Guest = LogIn();
        HostsIsland = IslandOf(Host);
        GuestsIsland = IslandOf(Guest);
        Ask(Host, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Guest.Id);
        Ask(Guest, EHttpMethod::Post, "/playerProfiles/acceptFriendRequest/v2/" + Host.Id,
            Json::Object({{"currentNumberOfFriends", 0}}));
        Ask(Host, EHttpMethod::Post, "/playerProfiles/inviteFriendsToIsland",
            Json::Object({{"friendIds", Json::Array({Guest.Id})}}));
    }

    std::string ServerUrl() const override { return Game.Url(); }

    std::string IslandOf(const Account& account) const {
        return Ask(account, EHttpMethod::Get, "/islands/my").Get("islandId").AsString();
    }

    // An island that is not in the state gives an empty list, so a check that a player has no camp
    // there also holds once the island is gone.
    std::vector<std::string> CampsOn(const std::string& islandId) const {
        std::vector<std::string> players;
        const Json island = Game.State()["world"]["islands"].Get(islandId);
        if (island.IsObject()) {
            for (const Json& camp : island.Get("playerCamps").Items()) {
                players.push_back(camp.Get("playerProfileId").AsString());
            }
        }
        return players;
    }

    LocalServer Game;
    Account Host;
    Account Guest;
    std::string HostsIsland;
    // The guest's island at setup; it does not follow the guest when a test moves them.
    std::string GuestsIsland;
};

TEST_P(IslandJoinTest, AJoinFromAnotherIslandLeavesItInTheSameBooking) {
    for (const std::string& path : PathsTo(GetParam(), HostsIsland)) {
        Ask(Guest, EHttpMethod::Post, path);
    }
    EXPECT_EQ(IslandOf(Guest), HostsIsland);
    EXPECT_THAT(CampsOn(HostsIsland), testing::Contains(Guest.Id));
    EXPECT_THAT(CampsOn(GuestsIsland), testing::Not(testing::Contains(Guest.Id)));
    // Any other value passes: the check is that a leave time was written, not which one.
    EXPECT_NE(Game.State()["world"]["players"][Guest.Id].Get("lastIslandLeaveTimestamp"),
              Json("Mon, 01 Jan 0001 00:00:00 GMT"))
        << "the join counts as a leave for the cooldown";
}

// Also where the design lets the island panel offer a join without a leave.
TEST_P(IslandJoinTest, AJoinWithinTheLeaveCooldownIsRefusedWith506AndChangesNothing) {
    Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleUseJoinWithoutLeave", true); });
    const std::string configId = Ask(Guest, EHttpMethod::Get, "/islands/my").At("configId").AsString();
    // The leave starts the cooldown and createJoin gives the guest an island again, so the road
    // below would make them leave a second time within it.
    Ask(Guest, EHttpMethod::Post, "/islands/leave");
    Ask(Guest, EHttpMethod::Post, "/islands/createJoin/v2/" + configId);
    const std::string guestsIsland = IslandOf(Guest);
    const Json lastLeave = Game.State()["world"]["players"][Guest.Id].Get("lastIslandLeaveTimestamp");

    Shared<HttpRequest> last;
    for (const std::string& path : PathsTo(GetParam(), HostsIsland)) {
        // Only the last answer is kept: on the road with two requests, the refusal is expected of
        // the join and the reservation's answer is not checked.
        last = Send(Guest, EHttpMethod::Post, path);
    }
    EXPECT_EQ(last->Response()->StatusCode, 400);
    EXPECT_EQ(Json::Parse(last->Response()->Body).Get("errorCode"), Json(506));
    EXPECT_EQ(IslandOf(Guest), guestsIsland);
    EXPECT_THAT(CampsOn(guestsIsland), testing::Contains(Guest.Id));
    EXPECT_THAT(CampsOn(HostsIsland), testing::Not(testing::Contains(Guest.Id)));
    // A refused join must not restart the cooldown, so the time of the earlier leave has to stay
    // as it was.
    EXPECT_EQ(Game.State()["world"]["players"][Guest.Id].Get("lastIslandLeaveTimestamp"), lastLeave);
}

using NewIslandJoinTest = IslandJoinTest;

// The design lets the island panel offer a join without a leave: a new island is joined from another, once the cooldown
// since the last leave has passed.
TEST_F(NewIslandJoinTest, ANewIslandJoinedFromAnotherWaitsForTheLeaveCooldown) {
    double cooldownHours = 0;
    Game.EditDesign([&](Json& design) {
        design["toggles"].Set("featureToggleUseJoinWithoutLeave", true);
        cooldownHours = design.At("metaGame").At("islandLeaveCooldownHours").AsDouble();
    });
    const std::string configId = Ask(Guest, EHttpMethod::Get, "/islands/my").At("configId").AsString();
    // No leave came before this, so the move is accepted at once; it counts as a leave itself,
    // which is why the same request is refused below.
    Ask(Guest, EHttpMethod::Post, "/islands/createJoin/v2/" + configId);
    const std::string secondIsland = IslandOf(Guest);
    EXPECT_NE(secondIsland, GuestsIsland);
    EXPECT_THAT(CampsOn(GuestsIsland), testing::Not(testing::Contains(Guest.Id)));

    const auto refused = Send(Guest, EHttpMethod::Post, "/islands/createJoin/v2/" + configId);
    EXPECT_EQ(Json::Parse(refused->Response()->Body).Get("errorCode"), Json(506));
    EXPECT_EQ(IslandOf(Guest), secondIsland);

    // One second more than the cooldown: with 2 hours in the design, the clock runs 7201 seconds
    // ahead.
    Game.SetClockOffset(TimeSpan::FromHours(cooldownHours) + TimeSpan::FromSeconds(1));
    Ask(Guest, EHttpMethod::Post, "/islands/createJoin/v2/" + configId);
    EXPECT_NE(IslandOf(Guest), secondIsland);
    EXPECT_THAT(CampsOn(secondIsland), testing::Not(testing::Contains(Guest.Id)));
}

// Each TEST_P runs once for each road, and the road's name ends the test's name, so names must be
// unique and without spaces. The test under the alias belongs to another suite and runs once,
// without a road.
INSTANTIATE_TEST_SUITE_P(Roads, IslandJoinTest,
                         testing::Values(Road{"Reserved", {"/islands/@/findAndReserve", "/islands/@/join/v2"}},
                                         Road{"Accepted", {"/playerProfiles/acceptInviteToIsland/@"}}),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.Name; });

} // namespace
} // namespace Server
