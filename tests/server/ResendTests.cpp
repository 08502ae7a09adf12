// A client that has had no answer sends its request again with the same "X-Request-Id". The server books such a
// request once, whatever happened between the two sends.

#include "engine/http/HttpClient.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/time/Clock.h"
#include "server/AccountTest.h"
#include "server/LocalServer.h"
#include "server/ServerProcess.h"
#include "support/EngineTest.h"

namespace Server {
namespace {

// Well above the 128 bookings that `BookingTest` has one account keep, so that a server which
// counted all accounts together under that limit would have dropped the first purchase before its
// resend.
constexpr int OtherAccounts = 300;

// Runs purchases against a server whose address is in `Url`. The constructor starts none, so a
// test must call `StartHere` or take the address of a `ServerProcess` before its first `Send`.
class ResendTest : public EngineTest {
protected:
    ResendTest() {
        const Json design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        // The id of the coins is found through the offer that sells them, as the first item of
        // "coins_bag". It stays empty when the design has no such offer, which is why the tests
        // assert on it before they count anything.
        for (const auto& [guid, offer] : design.At("shopItems").Members()) {
            if (offer.Get("productId") == Json(ProductId)) {
                CoinsId = offer.At("items").At(0).At("itemConfigId").AsString();
            }
        }
    }

    // Serves from "books.db" in the scratch folder, the same file that the kill test hands to its
    // `ServerProcess`, so a server started here after that one finds the accounts and bookings it
    // wrote.
    void StartHere() {
        Game.emplace(ServerOptions{.StateFile = Folder / "books.db", .Content = DataFolders::StreamingAssets()});
        Game->Start();
        Url = Game->Url();
    }

    // Returns only when the request has ended or the wait for it has failed the test, so callers
    // read the response directly. An empty `requestId` leaves the header out.
    Shared<HttpRequest> Send(EHttpMethod method, const std::string& path, const std::string& token,
                             const std::string& requestId = "") const {
        const auto request = MakeShared<HttpRequest>(Uri(Url + path), method);
        request->Headers.Set("Authorization", "Bearer " + token);
        if (!requestId.empty()) {
            request->Headers.Set("X-Request-Id", requestId);
        }
        // The body is the same for each POST, the sign-in's too. Two purchases with one token and
        // one id are therefore equal in path and body, which makes the second a resend rather than
        // a reuse of the id.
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
        // Goes without a request id, so that each call is a request of its own and opens another
        // account. With a fixed id, the 300 sign-ins of the second test would count as resends of
        // one.
        const auto login = Send(EHttpMethod::Post, "/auth/anonymous", "");
        return BearerTokenOf(*login);
    }

    /// Gives the answer's body.
    std::string Buy(const std::string& token, const std::string& requestId) const {
        // A resend has to answer 200 as well. The body goes back to the test, which compares it
        // with the first answer to see that the stored one was given again.
        const auto bought = Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase", token, requestId);
        EXPECT_EQ(bought->Response()->StatusCode, 200) << bought->Response()->Body;
        return bought->Response()->Body;
    }

    // Asks the server for the profile each time, so the count is what was booked and not what a
    // client remembers. An account with no entry for the coins has 0.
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

    // Members are destroyed in reverse order, so `Game` stops before the folder that holds its
    // database goes. Keep the folder declared first.
    const ScratchFolder Folder;
    std::optional<LocalServer> Game;
    std::string Url;
    std::string CoinsId;
};

// With a balance of c at the start, the first purchase gives c + 1000, the resend after the
// restart leaves it there, and "purchase-2" brings it to c + 2000.
TEST_F(ResendTest, APurchaseResentAfterTheServerWasKilledAndStartedAgainIsChargedOnce) {
    ASSERT_FALSE(CoinsId.empty());
    ServerProcess killed(Folder / "books.db");
    ASSERT_FALSE(killed.Url().empty()) << "the server program did not start";
    Url = killed.Url();
    const std::string token = LogIn();
    const int coins = Coins(token);
    const std::string answer = Buy(token, "purchase-1");
    ASSERT_EQ(Coins(token), coins + BagOfCoins);
    // SIGKILL leaves the program no chance to save anything on its way out, so the booking must
    // have been stored by the time the purchase was answered. `Kill` also waits for the process to
    // end, so the next server does not share the database with it.
    killed.Kill();

    StartHere();
    // A client resends to the address it knows, so the new server has to come up on the same one.
    // The old token must still be accepted there too, since the test never signs in again.
    EXPECT_EQ(Url, killed.Url());
    EXPECT_EQ(Buy(token, "purchase-1"), answer);
    EXPECT_EQ(Coins(token), coins + BagOfCoins);
    // Without this purchase, a server that no longer booked anything after its restart would pass
    // the checks above.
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
    // The first of the others sends "purchase-1", the second "purchase-2", and so on to
    // "purchase-300" for the last.
    for (int other = 0; other < OtherAccounts; ++other) {
        others.push_back(LogIn());
        // The same request id from another account is another request.
        Buy(others.back(), other == 0 ? "purchase-1" : "purchase-" + std::to_string(other + 1));
    }
    EXPECT_EQ(Buy(token, "purchase-1"), answer);
    EXPECT_EQ(Coins(token), coins + BagOfCoins);
    // This account used the first one's id. Had the server matched on the id alone, it would have
    // been given the other's answer and no coins. Comparing with `coins` relies on new accounts
    // starting with equal balances.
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

    // The amount is part of the path and the body is separate, so a test can change either one
    // under the same id. The status is left unchecked, because some callers expect a refusal.
    Shared<HttpRequest> Gift(const std::string& requestId, int amount, std::string body) const {
        const auto request =
            MakeShared<HttpRequest>(Uri(Game.Url() + "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId +
                                        "/" + std::to_string(amount)),
                                    EHttpMethod::Post);
        request->Headers.Set("Authorization", "Bearer " + Token);
        request->Headers.Set("X-Request-Id", requestId);
        request->Body = std::move(body);
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    // Expects 200 for a new booking and for a resend alike, so only the balance from `Gems` tells
    // the two apart.
    void Give(const std::string& requestId) const {
        const auto request = Gift(requestId, 1, "{}");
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

// "gift-1" to "gift-128" fill the limit, and "gift-129" pushes out "gift-1" although that one was
// resent just before: a resend does not make a booking younger. "gift-2" has to be checked before
// "gift-1" is sent again, because that gift is then a new booking and pushes out the next oldest.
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
    // The server's clock now stands at 23:59:59 after `booked`. As old bookings go when a new one
    // is made, "later-1" comes before the resend, to give the server its chance to drop "early"
    // too soon. The gems are read after it, so that its own gem is not counted as one from the
    // resend.
    SetServerTime(booked, KeptFor - margin);
    Give("later-1");
    const int gems = Gems();
    Give("early");
    EXPECT_EQ(Gems(), gems) << "a booking just under a day old is still kept";

    // At 24:00:01 after `booked`, "early" is over a day old even if it was made some frames after
    // that moment. "later-2" adds one gem and drops it, and "early", now a new request, adds the
    // second.
    SetServerTime(booked, KeptFor + margin);
    Give("later-2");
    Give("early");
    EXPECT_EQ(Gems(), gems + 2) << "a booking over a day old has gone with the next one";
}

TEST_F(BookingTest, AnIdThatTheAccountReusesForAnotherRequestIsRefusedAndChangesNothing) {
    Give("gift");
    const int gems = Gems();
    // The booked gift was of amount 1 with the body "{}". The first pair changes only the amount,
    // and so the path; the second changes only the body. Each difference must be enough for a
    // refusal.
    for (const auto& [amount, body] : {std::pair{2, "{}"}, {1, R"({"more":true})"}}) {
        SCOPED_TRACE(body);
        const auto reused = Gift("gift", amount, body);
        EXPECT_EQ(reused->Response()->StatusCode, 422) << reused->Response()->Body;
        EXPECT_EQ(Json::Parse(reused->Response()->Body)["errorCode"], Json(505));
    }
    EXPECT_EQ(Gems(), gems);
    // The refused requests must not have replaced the booking under this id or removed it, or the
    // gift would be refused here or give another gem.
    Give("gift");
    EXPECT_EQ(Gems(), gems) << "the request itself is still booked";
}

/// The account service's routes need no sign-in, so that their bookings belong to no account: what tells one request
/// from another under the same "X-Request-Id" is only what each carries, its query, its body and its session's cookie.
class SignInResendTest : public AccountTest {
protected:
    SignInResendTest() {
        // The cookies belong to the whole test process, so those of an earlier test have to go.
        // This must come before the sign-in, whose own cookie the next request needs.
        HttpClient::ClearCookies();
        StartAndLogIn();
        // The cookie of that sign-in leads to the user's document, with its name and password.
        const auto signedIn = MakeShared<HttpRequest>(Uri(Game.Url() + "/signedIn"), EHttpMethod::Get);
        signedIn->Send();
        EXPECT_TRUE(StepUntil([&] { return !signedIn->IsRunning(); }));
        const Uri user(Json::Parse(signedIn->Response()->Body)["_links"]["user"]["href"].AsString());
        User = Ask(EHttpMethod::Get, user.AbsolutePath());
    }

    /// Sends a POST as the account service's client does: with the cookies that it holds, and no token. An empty id
    /// sends none.
    Shared<HttpRequest> SendWithId(const std::string& pathAndQuery, const std::string& requestId,
                                   std::string body = "") const {
        const auto request = MakeShared<HttpRequest>(Uri(Game.Url() + pathAndQuery), EHttpMethod::Post);
        if (!requestId.empty()) {
            request->Headers.Set("X-Request-Id", requestId);
        }
        request->Body = std::move(body);
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    // A sign-in that succeeds ends on a URI whose fragment carries its token and account, so a
    // refusal is checked for an empty fragment as well as for its status, its error code and the
    // absence of a new cookie.
    static void ExpectRefused(const HttpRequest& request) {
        const auto answer = request.Response();
        EXPECT_EQ(answer->StatusCode, 422) << answer->Body;
        const Json error = Json::Parse(answer->Body);
        EXPECT_EQ(error["status"], Json(422));
        EXPECT_EQ(error["errorCode"], Json(505));
        EXPECT_EQ(error["path"], Json(request.CurrentUri().AbsolutePath()));
        EXPECT_EQ(request.CurrentUri().Fragment(), "") << "no token";
        EXPECT_FALSE(answer->Headers.First("Set-Cookie")) << "no session";
    }

    Json User;
};

TEST_F(SignInResendTest, ASignInResentGetsItsAnswerAndAnyOtherRequestWithItsIdIsRefusedAndChangesNothing) {
    // Ends at "password=", so that the right password or a wrong one can be appended; `platform`
    // below ends at "token=" for the same reason.
    const std::string password = "/auth?username=" + User["name"].AsString() + "&password=";
    const std::string login = password + User["password"].AsString();
    const std::string platform = "/auth/googlePlay?clientId=c&token=";
    struct Reuse {
        std::string What;
        std::string Path;
        std::string Body{};
    };
    // One sign-in to book and the requests that then try to use its id. The ids of the rows must
    // differ: both run against one server, where these bookings belong to no account, so a shared
    // id would get the second sign-in refused.
    struct SignIn {
        std::string Id;
        std::string Path;
        std::vector<Reuse> Reuses;
    };
    const std::vector<SignIn> signIns{
        {"password",
         login,
         {{"a wrong password", password + "wrong"},
          {"no credentials", "/auth"},
          {"another query", login + "&playerName=x"},
          {"a body", login, "{}"},
          {"another sign-in", "/auth/anonymous"}}},
        {"platform",
         platform + "the-players",
         {{"another platform id", platform + "attacker"},
          {"no parameters", "/auth/googlePlay"},
          {"another platform", "/auth/gameCenter?playerId=the-players&signature=s"}}},
    };
    for (const auto& [id, path, reuses] : signIns) {
        SCOPED_TRACE(path);
        const auto first = SendWithId(path, id);
        ASSERT_EQ(first->Response()->StatusCode, 200) << first->Response()->Body;
        // Taken after the first sign-in, which may itself change the state, and compared whole
        // after the reuses, so that an account opened by any of them would show.
        const Json state = Game.State();
        for (const auto& [what, reusingPath, body] : reuses) {
            SCOPED_TRACE(what);
            ExpectRefused(*SendWithId(reusingPath, id, body));
        }
        EXPECT_EQ(Game.State(), state);
        const auto resent = SendWithId(path, id);
        EXPECT_EQ(resent->Response()->StatusCode, 200);
        EXPECT_EQ(resent->CurrentUri(), first->CurrentUri()) << "the same token and account";
    }
}

TEST_F(SignInResendTest, ARequestOfTheLoginsSessionResentWithoutItsCookieIsRefusedAndGivesNoUserDocumentOrToken) {
    const std::string name = User["name"].AsString();
    // Both elements must be `std::string` for the list to have one type, hence the explicit
    // conversion. Each path also serves as its own request id, which keeps the two bookings apart.
    for (const std::string& path : {"/users/" + name + "/connect/googlePlay?clientId=c&token=linked",
                                    std::string("/oauth/authorize?response_type=token&client_id=rm7b-omtrsv")}) {
        SCOPED_TRACE(path);
        // A sign-in without an id gives the client the session's cookie again.
        ASSERT_EQ(SendWithId("/auth?username=" + name + "&password=" + User["password"].AsString(), "")
                      ->Response()
                      ->StatusCode,
                  200);
        const auto first = SendWithId(path, path);
        ASSERT_EQ(first->Response()->StatusCode, 200) << first->Response()->Body;
        const auto again = SendWithId(path, path);
        EXPECT_EQ(again->Response()->Body, first->Response()->Body) << "with the cookie";
        EXPECT_EQ(again->CurrentUri(), first->CurrentUri());

        // From here the request has the same path, id and body as the booked one and lacks only
        // the cookie, so the refusal can come from nothing else. The next round signs in again to
        // get a cookie back.
        HttpClient::ClearCookies();
        const Json state = Game.State();
        const auto resent = SendWithId(path, path);
        ExpectRefused(*resent);
        EXPECT_THAT(resent->Response()->Body, testing::Not(testing::HasSubstr(User["password"].AsString())));
        EXPECT_EQ(Game.State(), state);
    }
}

TEST_F(SignInResendTest, AnAnonymousSignInResentWithItsIdAloneReachesItsAccount) {
    const auto first = SendWithId("/auth/anonymous", "anonymous");
    ASSERT_EQ(first->Response()->StatusCode, 200) << first->Response()->Body;
    // The answer that the client missed would have given it the session's cookie.
    HttpClient::ClearCookies();
    // Unlike the session's requests in the test above, this one must be matched without a cookie,
    // since a client that missed the answer has none from it.
    const auto resent = SendWithId("/auth/anonymous", "anonymous");
    EXPECT_EQ(resent->Response()->StatusCode, 200) << resent->Response()->Body;
    EXPECT_EQ(resent->CurrentUri(), first->CurrentUri()) << "the same token and account";

    // Uses the token of the resent answer to read a profile, then compares that profile's id with
    // the account named in the URI. This shows that the token works and belongs to the same
    // account, not merely that the two answers are alike.
    const auto profile = MakeShared<HttpRequest>(Uri(Game.Url() + "/playerProfiles/my"), EHttpMethod::Get);
    profile->Headers.Set("Authorization", "Bearer " + BearerTokenOf(*resent));
    profile->Send();
    ASSERT_TRUE(StepUntil([&] { return !profile->IsRunning(); }));
    EXPECT_EQ(profile->Response()->StatusCode, 200) << profile->Response()->Body;
    EXPECT_THAT(resent->CurrentUri().Fragment(),
                testing::HasSubstr("accountId=" + Json::Parse(profile->Response()->Body)["id"].AsString()));
}

} // namespace
} // namespace Server
