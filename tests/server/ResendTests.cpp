// A client that has had no answer sends its request again with the same "X-Request-Id". The server books such a
// request once, whatever happened between the two sends.

#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Server {
namespace {

constexpr int OtherAccounts = 300;

/// The server program, in a process of its own that a test can kill.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& books) {
        int output[2];
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string content = DataFolders::StreamingAssets().string();
        const std::string state = books.string();
        std::vector<std::string> arguments{SERVER_PROGRAM, "--state", state, "--content", content};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_Id, SERVER_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        // It says "Listening on URL" once it serves.
        std::string line;
        for (char next = 0; ::read(output[0], &next, 1) == 1 && next != '\n';) {
            line += next;
        }
        ::close(output[0]);
        _Url = line.substr(line.find("http://") == std::string::npos ? line.size() : line.find("http://"));
    }

    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return _Url; }

    void Kill() {
        if (_Id > 0) {
            ::kill(_Id, SIGKILL);
            int status = 0;
            ::waitpid(_Id, &status, 0);
            _Id = 0;
        }
    }

private:
    pid_t _Id = 0;
    std::string _Url;
};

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

} // namespace
} // namespace Server
