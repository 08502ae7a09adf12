// A client that has had no answer sends its request again with the same "X-Request-Id". The server books such a
// request once, whatever happened between the two sends.

#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/time/Clock.h"
#include "server/AccountTest.h"
#include "server/LocalServer.h"
#include "server/ServerProcess.h"
#include "support/EngineTest.h"

namespace Server {
namespace {

constexpr int OtherAccounts = 300;

class ResendTest : public EngineTest {
protected:
    ResendTest() {
        const Json design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        for (const auto& [guid, offer] : design.At("shopItems").Members()) {
            if (offer.Get("productId") == Json(ProductId)) {
                CoinsId = offer.At("items").At(0).At("itemConfigId").AsString();
            }
        }
    }

    void StartHere() {
        Game.emplace(ServerOptions{.StateFile = Folder / "books.db", .Content = DataFolders::StreamingAssets()});
        Game->Start();
        Url = Game->Url();
    }

    Shared<HttpRequest> Send(EHttpMethod method, const std::string& path, const std::string& token,
                             const std::string& requestId = "") const {
        const auto request = MakeShared<HttpRequest>(Uri(Url + path), method);
        request->Headers.Set("Authorization", "Bearer " + token);
        if (!requestId.empty()) {
            request->Headers.Set("X-Request-Id", requestId);
        }
        if (method != EHttpMethod::Get) {
            request->Body = Json::Object({{"maxPremiumCurrencyForMissingResources", 0},
                                          {"productId", ProductId},
                                          {"currentRequirementAmounts", Json::Object()}})
                                .ToString();
        }
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    /// Gives the new account's token.
    std::string LogIn() const {
        const auto login = Send(EHttpMethod::Post, "/auth/anonymous", "");
        return BearerTokenOf(*login);
    }

    /// Gives the answer's body.
    std::string Buy(const std::string& token, const std::string& requestId) const {
        const auto bought = Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase", token, requestId);
        EXPECT_EQ(bought->Response()->StatusCode, 200) << bought->Response()->Body;
        return bought->Response()->Body;
    }

    int Coins(const std::string& token) const {
        const Json profile = Json::Parse(Send(EHttpMethod::Get, "/playerProfiles/my", token)->Response()->Body);
        for (const Json& item : profile.At("inventoryItems").Items()) {
            if (item.At("configId") == Json(CoinsId)) {
                return item.At("amount").AsInt();
            }
        }
        return 0;
    }

    static constexpr std::string_view ProductId = "coins_bag";
    /// What the offer gives.
    static constexpr int BagOfCoins = 1000;

    const ScratchFolder Folder;
    std::optional<LocalServer> Game;
    std::string Url;
    std::string CoinsId;
};

TEST_F(ResendTest, APurchaseResentAfterTheServerWasKilledAndStartedAgainIsChargedOnce) {
    ASSERT_FALSE(CoinsId.empty());
    ServerProcess killed(Folder / "books.db");
    ASSERT_FALSE(killed.Url().empty()) << "the server program did not start";
    Url = killed.Url();
    const std::string token = LogIn();
    const int coins = Coins(token);
    const std::string answer = Buy(token, "purchase-1");
    ASSERT_EQ(Coins(token), coins + BagOfCoins);
    killed.Kill();

    StartHere();
    EXPECT_EQ(Url, killed.Url());
    EXPECT_EQ(Buy(token, "purchase-1"), answer);
    EXPECT_EQ(Coins(token), coins + BagOfCoins);
    Buy(token, "purchase-2");
    EXPECT_EQ(Coins(token), coins + 2 * BagOfCoins) << "a new request is charged";
}

TEST_F(ResendTest, APurchaseResentAfterThreeHundredOtherAccountsBookingsIsChargedOnceAndTheirsEachOnce) {
    ASSERT_FALSE(CoinsId.empty());
    StartHere();
    const std::string token = LogIn();
    const int coins = Coins(token);
    const std::string answer = Buy(token, "purchase-1");

    std::vector<std::string> others;
    for (int other = 0; other < OtherAccounts; ++other) {
        others.push_back(LogIn());
        // The same request id from another account is another request.
        Buy(others.back(), other == 0 ? "purchase-1" : "purchase-" + std::to_string(other + 1));
    }
    EXPECT_EQ(Buy(token, "purchase-1"), answer);
    EXPECT_EQ(Coins(token), coins + BagOfCoins);
    EXPECT_EQ(Coins(others.front()), coins + BagOfCoins);
    EXPECT_EQ(Coins(others.back()), coins + BagOfCoins);
}

/// An account that books its requests: each gift of one gem with a new request id is a booking, and a resend that
/// finds its booking gives no second gem.
class BookingTest : public AccountTest {
protected:
    /// The limits that the network notes promise.
    static constexpr int KeptBookings = 128;
    static constexpr TimeSpan KeptFor = TimeSpan::FromTicks(24 * TimeSpan::TicksPerHour);

    BookingTest() {
        const Json design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        GemsId = design.At("metaGame").At("currencies").At("gems").AsString();
        StartAndLogIn();
    }

    void Give(const std::string& requestId) const {
        const auto request = MakeShared<HttpRequest>(
            Uri(Game.Url() + "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1"), EHttpMethod::Post);
        request->Headers.Set("Authorization", "Bearer " + Token);
        request->Headers.Set("X-Request-Id", requestId);
        request->Body = "{}";
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        EXPECT_EQ(request->Response()->StatusCode, 200) << request->Response()->Body;
    }

    int Gems() const {
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        for (const Json& item : profile.At("inventoryItems").Items()) {
            if (item.At("configId") == Json(GemsId)) {
                return item.At("amount").AsInt();
            }
        }
        return 0;
    }

    /// Sets the server's clock to `since` after `moment`.
    void SetServerTime(DateTime moment, TimeSpan since) { Game.SetClockOffset(moment + since - Clock::UtcNow()); }

    std::string GemsId;
};

TEST_F(BookingTest, TheLastBookingsOfAnAccountAnswerAResendAndTheOldestGoesWithTheNext) {
    for (int booking = 1; booking <= KeptBookings; ++booking) {
        Give("gift-" + std::to_string(booking));
    }
    const int gems = Gems();
    Give("gift-1");
    EXPECT_EQ(Gems(), gems) << "the oldest of the last " << KeptBookings << " is still booked";

    Give("gift-" + std::to_string(KeptBookings + 1));
    Give("gift-2");
    EXPECT_EQ(Gems(), gems + 1) << "the second oldest is still booked";
    Give("gift-1");
    EXPECT_EQ(Gems(), gems + 2) << "the oldest has been pushed out";
}

TEST_F(BookingTest, ABookingAnswersAResendForADayAndGoesWithTheNextBookingAfterThat) {
    // A booking is made within a frame or two of this moment; a second of margin covers them.
    const DateTime booked = Game.Now();
    const TimeSpan margin = TimeSpan::FromSeconds(1);
    Give("early");
    SetServerTime(booked, KeptFor - margin);
    Give("later-1");
    const int gems = Gems();
    Give("early");
    EXPECT_EQ(Gems(), gems) << "a booking just under a day old is still kept";

    SetServerTime(booked, KeptFor + margin);
    Give("later-2");
    Give("early");
    EXPECT_EQ(Gems(), gems + 2) << "a booking over a day old has gone with the next one";
}

} // namespace
} // namespace Server
