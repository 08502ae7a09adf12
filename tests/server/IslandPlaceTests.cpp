#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "server/LocalServer.h"
#include "support/AccountRequests.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

/// The codes of the refusals that the client explains: a full island, a join without a place held for it, an
/// invitation that is no longer there, and a join of one's own island or within the leave cooldown.
constexpr int IslandFull = 1101;
constexpr int NoPlaceHeld = 2200;
constexpr int NoInvitation = 2804;
constexpr int MustLeaveOldIsland = 506;

/// Of the wall clock, for answers that the frames do not wait for.
constexpr std::chrono::seconds AnswerTimeout{30};

/// A host whose island of the sample design has one camp place free beside its residents' and the host's, two friends
/// of the host and a stranger, each on a default island of their own.
class IslandPlaceTest : public EngineTest, public AccountRequests {
protected:
    /// A new island's four residents and its player leave one of them free.
    static constexpr int Places = 6;

    IslandPlaceTest()
        : Game(ServerOptions{.Content = DataFolders::StreamingAssets(), .OnStall = [this](int clientPort) {
                                 // Counted first: once the last answer is not awaited, the frames run on at once
                                 // and read the count. A held answer is not one that the next frame waits for.
                                 ++Stalled;
                                 HttpClient::StopAwaiting(clientPort);
                             }}) {
        Game.EditDesign([](Json& design) {
            design["toggles"].Set("featureToggleSkipTutorial", true);
            Json& locations = design["islands"][design.At("defaultIsland").AsString()]["locations"];
            const auto isCamp = [](const Json& location) { return location.Get("type") == Json("PlayerCamp"); };
            const Json camp = *std::ranges::find_if(locations.Items(), isCamp);
            for (auto extra = std::ranges::count_if(locations.Items(), isCamp); extra < Places; ++extra) {
                locations.Add(Json(camp).Set("locationId", "ExtraCamp" + std::to_string(extra)));
            }
        });
        Game.Start();
        Host = LogIn();
        Guest = LogIn();
        Other = LogIn();
        Stranger = LogIn();
        HostsIsland = IslandOf(Host);
        for (const Account* const friendOfHost : {&Guest, &Other}) {
            Ask(Host, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + friendOfHost->Id);
            Ask(*friendOfHost, EHttpMethod::Post, "/playerProfiles/acceptFriendRequest/v2/" + Host.Id,
                Json::Object({{"currentNumberOfFriends", 0}}));
        }
    }

    std::string ServerUrl() const override { return Game.Url(); }

    std::string IslandOf(const Account& account) const {
        return Ask(account, EHttpMethod::Get, "/islands/my").Get("islandId").AsString();
    }

    Shared<HttpRequest> Invite(const Account& guest) const {
        return Send(Host, EHttpMethod::Post, "/playerProfiles/inviteFriendsToIsland",
                    Json::Object({{"friendIds", Json::Array({guest.Id})}}));
    }

    Shared<HttpRequest> Reserve(const Account& account) const {
        return Send(account, EHttpMethod::Post, "/islands/" + HostsIsland + "/findAndReserve");
    }

    std::vector<std::string> CampsOnHostsIsland() const {
        std::vector<std::string> players;
        const Json island = Game.State()["world"]["islands"].Get(HostsIsland);
        for (const Json& camp : island.Get("playerCamps").Items()) {
            players.push_back(camp.Get("playerProfileId").AsString());
        }
        return players;
    }

    std::string BooksIslandOf(const Account& account) const {
        return Game.State()["world"]["players"][account.Id]["books"].Get("islandId").AsString();
    }

    std::atomic<int> Stalled = 0;
    LocalServer Game;
    Account Host;
    Account Guest;
    Account Other;
    Account Stranger;
    std::string HostsIsland;
};

/// "200", or the status and the error code of a refusal, such as "400 1101".
std::string Outcome(const Shared<HttpRequest>& request) {
    const int status = request->Response()->StatusCode;
    if (status == 200) {
        return "200";
    }
    const Json code = Json::Parse(request->Response()->Body).Get("errorCode");
    return std::to_string(status) + " " + (code.IsNumber() ? std::to_string(code.AsInt()) : "without a code");
}

std::string Refusal(int code) {
    return "400 " + std::to_string(code);
}

// The client offers an invite while the island's camps are fewer than its places, and takes the first join into the
// last place, whoever holds an invitation or a reservation.
TEST_F(IslandPlaceTest, InvitationsAndReservationsHoldNoPlaceAgainstAnInviteAndTheFirstJoinTakesTheLast) {
    ASSERT_EQ(CampsOnHostsIsland().size(), Places - 1u);
    EXPECT_EQ(Outcome(Invite(Guest)), "200");
    EXPECT_EQ(Outcome(Reserve(Stranger)), "200");
    EXPECT_EQ(Outcome(Invite(Other)), "200") << "the invitation and the reservation do not fill the last place";
    EXPECT_EQ(Outcome(Reserve(Guest)), "200") << "an invited friend reserves beside the stranger's reservation";

    const std::string joinPath = "/islands/" + HostsIsland + "/join/v2";
    Game.AddScript({.Path = joinPath, .IsWholePath = true, .Times = 2, .Fault = EFault::Stall});
    const auto guestsJoin = Begin(Guest, EHttpMethod::Post, joinPath);
    const auto strangersJoin = Begin(Stranger, EHttpMethod::Post, joinPath);
    ASSERT_TRUE(StepUntil([&] { return Stalled == 2; })) << "both joins are at the server before either is taken";
    Game.ResumeStalled();
    // The held joins are no longer work that a frame waits for: their answers are awaited as they come.
    while (guestsJoin->IsRunning() || strangersJoin->IsRunning()) {
        ASSERT_TRUE(HttpClient::WaitForNews(AnswerTimeout)) << "both joins are answered";
        Step();
    }

    ASSERT_THAT((std::vector{Outcome(guestsJoin), Outcome(strangersJoin)}),
                testing::UnorderedElementsAre("200", Refusal(IslandFull)));
    const bool guestWon = Outcome(guestsJoin) == "200";
    const Account& winner = guestWon ? Guest : Stranger;
    const Account& loser = guestWon ? Stranger : Guest;
    EXPECT_THAT(CampsOnHostsIsland(), testing::Contains(winner.Id));
    EXPECT_THAT(CampsOnHostsIsland(), testing::Not(testing::Contains(loser.Id)));
    EXPECT_NE(BooksIslandOf(loser), HostsIsland);
    EXPECT_FALSE(BooksIslandOf(loser).empty()) << "the refused join leaves the player on their own island";

    // Nobody joins a full island again, nor is invited to it, whatever they hold.
    EXPECT_EQ(Outcome(Send(winner, EHttpMethod::Post, joinPath)), Refusal(MustLeaveOldIsland))
        << "the island is theirs";
    EXPECT_EQ(Outcome(Send(loser, EHttpMethod::Post, joinPath)), Refusal(IslandFull));
    EXPECT_EQ(Outcome(Send(Other, EHttpMethod::Post, joinPath)), Refusal(IslandFull));
    EXPECT_EQ(Outcome(Send(Other, EHttpMethod::Post, "/playerProfiles/acceptInviteToIsland/" + HostsIsland)),
              Refusal(IslandFull));
    EXPECT_EQ(Outcome(Reserve(Other)), Refusal(IslandFull));
    EXPECT_EQ(Outcome(Invite(Other)), Refusal(IslandFull));
    EXPECT_EQ(CampsOnHostsIsland().size(), std::size_t{Places});
}

TEST_F(IslandPlaceTest, AJoinRefusedWithinTheLeaveCooldownLeavesNothingThatBlocksTheNextInvite) {
    Game.EditState([&](Json& state) {
        Json& stranger = state["world"]["players"][Stranger.Id];
        stranger.Set("lastIslandLeaveTimestamp", stranger.Get("updatedAt"));
    });
    ASSERT_EQ(Outcome(Reserve(Stranger)), "200");
    ASSERT_EQ(Outcome(Send(Stranger, EHttpMethod::Post, "/islands/" + HostsIsland + "/join/v2")),
              Refusal(MustLeaveOldIsland));

    EXPECT_EQ(Outcome(Invite(Other)), "200");
    EXPECT_EQ(Outcome(Send(Other, EHttpMethod::Post, "/playerProfiles/acceptInviteToIsland/" + HostsIsland)), "200");
    EXPECT_EQ(BooksIslandOf(Other), HostsIsland);
    EXPECT_EQ(CampsOnHostsIsland().size(), std::size_t{Places});
}

/// What a guest holds, how old it is when they join, and the refusal of each road to the island.
struct Lapse {
    std::string Name;
    bool IsInvitation;
    TimeSpan Age;
    /// The routes, with "@" for the island's id, and their codes; an invitation is also refused by its own acceptance.
    std::vector<std::pair<std::string, int>> Refusals;
};

void PrintTo(const Lapse& lapse, std::ostream* out) {
    *out << lapse.Name;
}

class IslandHoldLapseTest : public IslandPlaceTest, public testing::WithParamInterface<Lapse> {};

// Nobody else asks about the island meanwhile, so that what has run out is still in its books.
TEST_P(IslandHoldLapseTest, AJoinOnAReservationOrInvitationThatHasRunOutIsRefusedWhateverWasAskedBefore) {
    const Lapse& lapse = GetParam();
    ASSERT_EQ(Outcome(lapse.IsInvitation ? Invite(Guest) : Reserve(Guest)), "200");
    const std::string guestsIsland = IslandOf(Guest);
    Game.SetClockOffset(lapse.Age);

    for (const bool isCaughtUp : {false, true}) {
        SCOPED_TRACE(isCaughtUp ? "after the island has been caught up" : "in the island's books");
        if (isCaughtUp) {
            IslandOf(Host);
        }
        for (const auto& [route, code] : lapse.Refusals) {
            const std::size_t mark = route.find('@');
            const std::string path = route.substr(0, mark) + HostsIsland + route.substr(mark + 1);
            EXPECT_EQ(Outcome(Send(Guest, EHttpMethod::Post, path)), Refusal(code)) << route;
        }
        EXPECT_EQ(BooksIslandOf(Guest), guestsIsland);
        EXPECT_THAT(CampsOnHostsIsland(), testing::Not(testing::Contains(Guest.Id)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lapses, IslandHoldLapseTest,
    testing::Values(
        Lapse{"ReservationOf11Minutes", false, TimeSpan::FromMinutes(11), {{"/islands/@/join/v2", NoPlaceHeld}}},
        Lapse{"InvitationOf25Hours",
              true,
              TimeSpan::FromHours(25),
              {{"/islands/@/join/v2", NoPlaceHeld}, {"/playerProfiles/acceptInviteToIsland/@", NoInvitation}}},
        Lapse{"InvitationOf10Days",
              true,
              TimeSpan::FromDays(10),
              {{"/islands/@/join/v2", NoPlaceHeld}, {"/playerProfiles/acceptInviteToIsland/@", NoInvitation}}}),
    [](const testing::TestParamInfo<Lapse>& info) { return info.param.Name; });

} // namespace
} // namespace Server
