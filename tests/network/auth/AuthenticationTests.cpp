/*
 * Starts the client repeatedly and checks which account each sign-in ends with, what is stored,
 * which requests were sent and which failure is reported. Begin clears the records and replaces
 * the client, End lets time pass and returns the account, and Start joins the two; StartAndAnswer
 * clicks a prompt in between. Success and failure raise the same counter, because an attempt must
 * end exactly once. The key chain, the platform account and the server's scripts outlast a client,
 * and the tests vary these between runs.
 */
#include "engine/archive/Crypto.h"
#include "engine/device/Device.h"
#include "engine/device/GameService.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/KeyChainWrapper.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "network/auth/StoredLogin.h"
#include "network/client/HalClient.h"
#include "support/HttpPeer.h"
#include "support/ServerTest.h"
#include "ui/system/GameCenterPopups.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using PopupType = GameCenterPopups::EPopupType;

class AuthenticationTest : public ServerTest, public Trackable {
protected:
    AuthenticationTest() {
        ContentManager::LoadSceneAdditive("PersistentUI");
        Signal<AuthenticationHandler::AuthenticationSuccededSignal>::Event +=
            {this, [this](const auto&) { ++_Outcomes; }};
        Signal<AuthenticationHandler::AuthenticationFailedSignal>::Event += {this, [this](const auto& signal) {
                                                                                 ++_Outcomes;
                                                                                 Failure = signal.ErrorResp;
                                                                             }};
    }

    /// Starts a new client, as a new run would.
    void Begin() {
        // The records are cleared before the new client exists, so that whatever it signals or
        // sends counts for the new run.
        _Outcomes = 0;
        Failure = nullptr;
        // The server's list of requests covers the whole test. Its present length marks where this
        // run begins, and PathsOfThisRun returns what comes after it.
        _RequestsBefore = ReceivedPaths().size();
        // The old instance has to go first, or Instance() would hand back the client that is
        // already signed in.
        HalClient::Destroy();
        HalClient::Instance();
    }

    /// Gives the account that the sign-in has ended with, having checked that it is also the stored one.
    std::string End() {
        StepSeconds(6);
        // Catches both a sign-in that is still running, with 0, and one that reported its end
        // twice, with 2.
        EXPECT_EQ(_Outcomes, 1);
        const std::string accountId = HalClient::Instance().AccountId();
        // After a failure the store may still hold the login of an earlier run while the client
        // has no account, so the two are compared only on success.
        if (!Failure) {
            EXPECT_EQ(Stored().AccountId, accountId);
        }
        return accountId;
    }

    std::string Start() {
        Begin();
        return End();
    }

    std::string StartAndAnswer(PopupType expectedPrompt, bool yes) {
        Begin();
        StepSeconds(4);
        // The sign-in has to wait for the player: no outcome may come before the prompt is
        // answered.
        EXPECT_EQ(_Outcomes, 0);
        EXPECT_EQ(GameCenterPopups::Instance()->PopupType(), expectedPrompt);
        GameCenterPopups::Instance()->OnClick(yes);
        // A second click with the opposite answer must change nothing. If it counted, the account
        // given by End would not be the one chosen first.
        GameCenterPopups::Instance()->OnClick(!yes);
        return End();
    }

    static void SignInAtPlatform(const std::string& token) {
        // The name holds separator characters on purpose; the linking test checks that it comes
        // back from the store unchanged.
        GameService::Instance().Account = {.UserName = "Ada=#|", .IdToken = token};
        GameService::Instance().SignInAnswer = GameService::ESignInAnswer::Accept;
        // Signs in ahead of the client, so the next start finds the platform account ready.
        GameService::Instance().SignIn([](bool) {});
    }

    /// Forgets the stored login and starts once without the platform.
    std::string NewDeviceAccount() {
        // With no stored login and a platform that refuses, the next start can only make a new
        // anonymous account. The platform stays signed out afterwards, so a test that wants it
        // back calls SignInAtPlatform again.
        KeyChainWrapper::DeleteAll();
        GameService::Instance().SignOut();
        GameService::Instance().SignInAnswer = GameService::ESignInAnswer::Refuse;
        return Start();
    }

    // Reads the store itself and not the client, so it shows what the next run would find for this
    // server.
    AuthInfo Stored() const { return StoredLogin::Load(Uri(GameServer.Url())); }

    std::vector<std::string> PathsOfThisRun() const {
        const std::vector<std::string> paths = ReceivedPaths();
        return {paths.begin() + static_cast<std::ptrdiff_t>(_RequestsBefore), paths.end()};
    }

    // Set when a sign-in fails and cleared by Begin, so null after End means that the run
    // succeeded.
    Shared<ErrorResponse> Failure;

private:
    int _Outcomes = 0;
    std::size_t _RequestsBefore = 0;
};

TEST_F(AuthenticationTest, ASecondStartReadsTheEncipheredStoreAndNoLogLineHoldsASecret) {
    const std::string accountId = Start();
    const AuthInfo first = Stored();
    ASSERT_TRUE(first.IsAuthorized() && first.IsAuthenticated());
    EXPECT_THAT(File::ReadAll(DataFolders::Persistent() / "keyChainStore.dat"), Not(HasSubstr(first.Password)));

    EXPECT_EQ(Start(), accountId);
    // The stored login is used, so no second anonymous account is made, yet the run still ends
    // with a fresh access token.
    EXPECT_THAT(PathsOfThisRun(), Not(Contains("/auth/anonymous")));
    EXPECT_NE(Stored().AccessToken, first.AccessToken);

    // The body breaks off right after the password, so parsing fails with the secret in hand.
    // Neither the reported failure nor a log line may repeat it.
    GameServer.AddScript({.Path = "/signedIn", .Status = 200, .Body = "{\"password\":\"" + first.Password});
    Start();
    ExpectError("Error while parsing");
    EXPECT_THAT(Failure->ToString(), Not(HasSubstr(first.Password)));
    EXPECT_THAT(LinesWith(first.Password), IsEmpty());
    EXPECT_THAT(LinesWith(first.Username + "."), IsEmpty()) << "every token begins so";
}

TEST_F(AuthenticationTest, ADamagedDeviceIdIsMendedAndAnUnreadableStoreComesBackWithItsId) {
    const std::string accountId = Start();
    const auto idFile = DataFolders::Root() / "device-id";
    const auto idCopy = DataFolders::Root() / "device-id.copy";
    const std::string id = File::ReadAll(idFile);
    // With its first character changed, the id no longer fits the MD5 digest stored after it. The
    // copy is untouched, so the whole file is expected back as it was.
    File::WriteAll(idFile, "x" + id.substr(1));
    EXPECT_EQ(Start(), accountId);
    EXPECT_EQ(File::ReadAll(idFile), id);

    // Another id cannot read the store, which is kept aside and taken back once the id is the old one again.
    const std::string otherId = "0123456789abcdef0123456789abcdef";
    // An id file holds the id, a line break and the id's MD5 digest. Both files get the same
    // well-formed content, so nothing is left from which the old id could be mended.
    const std::string other = otherId + "\n" + Md5::HexDigest(otherId);
    File::WriteAll(idFile, other);
    File::WriteAll(idCopy, other);
    const std::string secondAccount = Start();
    EXPECT_NE(secondAccount, accountId);
    // Once for each of the two copies.
    ExpectError("KeyChain file is corruped!", 2);
    // Now the store written under the other id is the unreadable one, which is why the error comes
    // twice again, while the first store is taken back with its account.
    File::WriteAll(idFile, id);
    File::WriteAll(idCopy, id);
    EXPECT_EQ(Start(), accountId);
    ExpectError("KeyChain file is corruped!", 2);
}

TEST_F(AuthenticationTest, MovesALoginFromTheOlderKeyAndAResetDeletesBoth) {
    const std::string accountId = Start();
    const std::string olderKey = GameServer.Url() + "/";
    // The present key is the older one followed by "<>" and the device id. Its record is put back
    // under the older key alone, as the only login the next start can find.
    const std::string record = KeyChainWrapper::Get(olderKey + "<>" + Device::UniqueIdentifier());
    KeyChainWrapper::DeleteAll();
    KeyChainWrapper::Put(olderKey, record);
    EXPECT_EQ(Start(), accountId);
    EXPECT_FALSE(KeyChainWrapper::Contains(olderKey));

    // Both keys hold the login now. If the reset deleted only the newer one, the next start would
    // move the older record again and return to the same account.
    KeyChainWrapper::Put(olderKey, record);
    HalClient::Instance().ResetAuthentication();
    EXPECT_NE(Start(), accountId);
}

TEST_F(AuthenticationTest, DevelopmentLoginsAreNeverStored) {
    // This account's login is kept in a variable, since NewDeviceAccount then empties the store
    // and fills it with another one.
    const std::string other = Start();
    const AuthInfo login = Stored();
    const std::string own = NewDeviceAccount();

    SetCommandLine(Format("-DbgUsername {0} -DbgPassword {1}", login.Username, login.Password));
    Begin();
    // End cannot be used here: it expects the current account to be the stored one, and a
    // development login must differ from it.
    SignIn();
    EXPECT_EQ(HalClient::Instance().AccountId(), other);

    SetCommandLine("-DbgCreateAccount 1");
    Begin();
    SignIn();
    EXPECT_THAT(HalClient::Instance().AccountId(), Not(testing::AnyOf(own, other)));
    // Checked after both development runs, so neither of them may have replaced the device's own
    // login.
    EXPECT_EQ(Stored().AccountId, own);
}

TEST_F(AuthenticationTest, AnUnusableAnswerFailsTheAttemptOnceAndKeepsTheStoredLogin) {
    const std::string accountId = Start();
    // Kept so that each failure report can be searched for it.
    const std::string token = Stored().AccessToken;
    // Runs one start that must fail with status 403 and code 1, show the detail without the token,
    // and leave the stored login alone. A failed assertion inside ends only this helper, so the
    // detail is printed with it.
    const auto expectFailure = [&](const std::string& message, const std::string& detail) {
        EXPECT_EQ(Start(), "");
        ASSERT_TRUE(Failure) << detail;
        EXPECT_EQ(std::tie(Failure->StatusCode, Failure->ErrorCode, Failure->Message), std::tuple(403, 1, message));
        EXPECT_THAT(Failure->Stacktrace, testing::AllOf(HasSubstr(detail), Not(HasSubstr(token))));
        EXPECT_EQ(Stored().AccountId, accountId);
    };

    GameServer.AddScript({.Path = "/", .Times = Server::Script::Always, .Status = 200, .Body = "{}"});
    // The report shows the request's authorization header, but masked.
    expectFailure("Please try again later!", "Authorization: ***");
    GameServer.ClearScripts();

    GameServer.AddScript({.Path = "/signedIn", .Status = 200, .Body = "{}"});
    expectFailure("Unexpected server response!", "user is missing");

    // Each fragment is wrong in one way: the first has no token, the second has a stray "=" after
    // the token, and the third has two "=" in its account id, so "accountId=1=2" is not one name
    // and one value.
    for (const auto& [fragment, detail] : {std::pair<std::string, std::string>("#accountId=1", "no access token"),
                                           {"#access_token=" + token + "=", "Error for Access token"},
                                           {"#access_token=t&accountId=1=2", "Error for AccountId"}}) {
        GameServer.AddRoutes([&](Server::Routes& routes) {
            // The fragment is captured by value, because the route answers only later, when the
            // client signs in.
            const auto logIn = [fragment](Server::Call&) { return Server::Reply::RedirectTo("/version" + fragment); };
            routes.Post("/auth", logIn, Server::EAccess::Public);
        });
        expectFailure("Unexpected server response!", detail);
    }
}

TEST_F(AuthenticationTest, RefusesALinkFromHttpsToHttp) {
    const ScratchFolder folder;
    HttpPeer secure(SelfSignedServer(folder / "certificate.pem"));
    secure->Get("/", [&](const HttpPeer::Request&, HttpPeer::Response& entry) {
        Json document;
        // The entry document comes over HTTPS but names a login address on the game server, which
        // is reached over plain HTTP.
        document["_links"]["anonymousLogin"]["href"] = GameServer.Url() + "/auth/anonymous";
        entry.SetContent(document.ToString(), "application/hal+JSON");
    });
    secure.Start();
    // Makes the self-signed certificate acceptable, so the connection succeeds and the refusal
    // comes from the link, not from the certificate.
    HttpClient::Settings().CertificateAuthorities = folder / "certificate.pem";
    NetworkUtils::SetServerUrl(secure.Url("", "https://localhost"));

    EXPECT_EQ(Start(), "");
    EXPECT_THAT(Failure->Stacktrace, HasSubstr("not the game server"));
    ExpectError("Refused a sign-in link");
    // The link was not even tried: the game server received no request at all.
    EXPECT_THAT(ReceivedPaths(), IsEmpty());
}

TEST_F(AuthenticationTest, SendsNeitherLoginNorTokenToAnotherServer) {
    // The foreign server's handlers can run on other threads than the test, so the list is locked
    // both when it is filled and when it is compared.
    std::mutex mutex;
    std::vector<std::string> foreignRequests;
    HttpPeer foreign;
    const auto record = [&](const HttpPeer::Request& request, HttpPeer::Response&) {
        const std::scoped_lock lock(mutex);
        foreignRequests.push_back(request.Method + " " + request.Target + " " + request.Header("Authorization"));
    };
    foreign->Get(".*", record);
    foreign->Post(".*", record);
    foreign.Start();
    const std::string accountId = Start();
    const AuthInfo login = Stored();

    Json entry;
    entry["_links"]["self"]["href"] = foreign.Url("/auth");
    entry["_links"]["anonymousLogin"]["href"] = foreign.Url("/auth/anonymous");
    // Replaces only the entry document; with IsWholePath the script leaves longer paths alone.
    // Both of its links lead to the foreign server.
    GameServer.AddScript({.Path = "/", .IsWholePath = true, .Status = 200, .Body = entry.ToString()});
    EXPECT_EQ(Start(), "");
    EXPECT_THAT(Failure->Stacktrace, HasSubstr("not the game server"));
    ExpectError("Refused a sign-in link");
    // A refused link must not cost the player the stored login, which the next start uses again.
    EXPECT_EQ(Stored().Password, login.Password);

    GameServer.ClearScripts();
    EXPECT_EQ(Start(), accountId);
    // The second half asks the signed-in client to prepare a request for the foreign address. The
    // token is withheld, but the request itself can still be sent.
    const auto request = MakeShared<HttpRequest>(Uri(foreign.Url("/profile")));
    HalClient::Instance().Authenticator()->PrepareRequest(*request);
    ExpectError("Refused the sign-in token");
    request->Send();
    EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));

    const std::scoped_lock lock(mutex);
    // The text ends in a space because the authorization part is empty. As the only entry, it also
    // shows that the refused links brought no login to the foreign server.
    EXPECT_THAT(foreignRequests, testing::ElementsAre("GET /profile "));
}

TEST_F(AuthenticationTest, LinksTheDeviceAccountToAnUnusedPlatformAccountAndThenFindsItLinked) {
    const std::string accountId = Start();
    SignInAtPlatform("platform-token");
    // The device already has an account and the platform account has none, so linking keeps the
    // account and asks nothing.
    EXPECT_EQ(Start(), accountId);
    EXPECT_THAT(PathsOfThisRun(), Contains("/users/" + Stored().Username + "/connect/googlePlay"));
    EXPECT_EQ(Stored().ExternalPlayerName, "Ada=#|");

    // The link exists by now, so this run sends no request to a path that ends in "googlePlay".
    EXPECT_EQ(Start(), accountId);
    EXPECT_THAT(PathsOfThisRun(), Not(Contains(EndsWith("googlePlay"))));
    EXPECT_THAT(LinesWith("platform-token"), IsEmpty());
}

TEST_F(AuthenticationTest, LinksThroughGameCenterOnIos) {
    // The platform is changed before the sign-in, so that the start already takes the Game Center
    // path.
    Device::Facts().Platform = ERuntimePlatform::IPhonePlayer;
    SignInAtPlatform("player-1");
    Start();
    EXPECT_THAT(PathsOfThisRun(), Contains(EndsWith("/connect/gameCenter")));
    EXPECT_EQ(Stored().ExternalServiceId, "player-1");
}

TEST_F(AuthenticationTest, AsksWhetherToContinueWithThePlatformAccountsGame) {
    SignInAtPlatform("first");
    // Nothing is stored yet, so this run gives the platform account a game of its own, which the
    // later prompts offer.
    const std::string platformAccount = Start();
    const std::string deviceAccount = NewDeviceAccount();
    // Needed again because NewDeviceAccount signed the platform out and left it refusing.
    SignInAtPlatform("first");

    // Declining keeps the device's account and is not final: the next start asks the same question
    // again.
    EXPECT_EQ(StartAndAnswer(PopupType::Continue, false), deviceAccount);
    EXPECT_EQ(StartAndAnswer(PopupType::Continue, true), platformAccount);
    // Without the platform, only the stored login can lead to this account, so the accepted choice
    // must have been stored.
    GameService::Instance().SignOut();
    EXPECT_EQ(Start(), platformAccount) << "the stored name and password are the platform user's";
}

TEST_F(AuthenticationTest, AsksWhetherToSwitchWhenTheDeviceIsLinkedToAnotherPlatformAccount) {
    SignInAtPlatform("first");
    const std::string firstAccount = Start();
    // Forgetting the first login lets the second platform account start a game of its own instead
    // of meeting the first one's.
    KeyChainWrapper::DeleteAll();
    SignInAtPlatform("second");
    const std::string secondAccount = Start();
    // The device is now linked to "second" while the platform reports "first", so the prompt is
    // about switching and not about continuing.
    SignInAtPlatform("first");

    EXPECT_EQ(StartAndAnswer(PopupType::Switch, false), secondAccount);
    EXPECT_EQ(StartAndAnswer(PopupType::Switch, true), firstAccount);
}

TEST_F(AuthenticationTest, AHangingPlatformSignInWarnsOnceAndFallsBackWhenCancelled) {
    GameService::Instance().SignInAnswer = GameService::ESignInAnswer::Hang;
    int warnings = 0;
    Signal<SocialPlatformWrapper::TimeOutWarningSignal>::Event += {this, [&](const auto&) { ++warnings; }};
    Begin();
    // Stops just short of 15 seconds. The next 20 bring the total to 34.9, by which time a warning
    // repeated every 15 seconds would have come twice.
    StepSeconds(14.9f);
    EXPECT_EQ(warnings, 0);
    StepSeconds(20);
    EXPECT_EQ(warnings, 1);
    // While the platform has not answered, the client sends nothing to the server.
    EXPECT_THAT(PathsOfThisRun(), IsEmpty());

    // Cancelling ends the wait, and the sign-in goes on with an anonymous account, which End then
    // returns.
    SocialPlatformWrapper::Instance().CancelAuthentication();
    EXPECT_NE(End(), "");
    EXPECT_THAT(PathsOfThisRun(), Contains("/auth/anonymous"));
}

TEST_F(AuthenticationTest, DecliningThePlatformStoresTheOptOutAndAcceptingClearsIt) {
    Start();
    // This start ran without a platform sign-in and left the opt-out behind; the next one, with an
    // accepted sign-in, has to remove it.
    EXPECT_TRUE(Preferences::HasKey("CanceledAutoLogin"));
    SignInAtPlatform("token");
    Start();
    EXPECT_FALSE(Preferences::HasKey("CanceledAutoLogin"));
    EXPECT_EQ(GameServer.Received("/auth/googlePlay").at(0).Query.at("token"), "token");
}

TEST_F(AuthenticationTest, AnAchievementIsReportedOnceHoweverOftenTheGameResumes) {
    SignInAtPlatform("token");
    Start();
    // Each round stands for the game coming back to the foreground. If each one added another
    // listener, the single event below would be reported more than once.
    for (int resume = 0; resume < 2; ++resume) {
        SocialPlatformWrapper::Instance().ResetWaitTimer();
        StepSeconds(1);
    }
    const auto slayer = MakeShared<Achievement>();
    slayer->ConfigId = ContentManager::ToGuid("Assets/GameDesign/Achievements/Slayer.asset");
    // The config is looked up by the id, so the id has to be set first.
    slayer->LinkToConfig();
    slayer->TrackerCounter = 5;

    Signal<>::Fire(AchievementChangedEvent{slayer});
    ASSERT_EQ(GameService::Instance().ProgressReports.size(), 1u);
    // The report carries the platform's own name for the achievement, not the config id set above.
    EXPECT_EQ(GameService::Instance().ProgressReports[0].AchievementId, "slayer_1");
}

} // namespace
} // namespace Vantreel
