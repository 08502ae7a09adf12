#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "server/LocalServer.h"
#include "support/AccountRequests.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

/// The codes of the refusals that the client explains: a join without a place held for it, and an invitation that is
/// no longer there.
constexpr int NoPlaceHeld = 2200;
constexpr int NoInvitation = 2804;

/// A host whose island of the sample design has one camp place free beside its residents' and the host's, and a friend
/// of the host, each on a default island of their own.
class IslandPlaceTest : public EngineTest, public AccountRequests {
protected:
    /// A new island's four residents and its player leave one of them free.
    static constexpr int Places = 6;

    IslandPlaceTest() : Game(ServerOptions{.Content = DataFolders::StreamingAssets()}) {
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
        HostsIsland = IslandOf(Host);
        Ask(Host, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Guest.Id);
        Ask(Guest, EHttpMethod::Post, "/playerProfiles/acceptFriendRequest/v2/" + Host.Id,
            Json::Object({{"currentNumberOfFriends", 0}}));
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

    LocalServer Game;
    Account Host;
    Account Guest;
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
