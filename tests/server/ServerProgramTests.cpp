// The server program in a process of its own, under the limits that its system may set it.

#include "engine/http/HttpRequest.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"
#include "server/ServerProcess.h"
#include "support/EngineTest.h"

namespace Server {
namespace {

class ServerProgramTest : public EngineTest {
protected:
    Shared<HttpRequest> Send(EHttpMethod method, const std::string& path, std::string body = "") const {
        const auto request = MakeShared<HttpRequest>(Uri(Url + path), method);
        request->Headers.Set("Authorization", "Bearer " + Token);
        if (method != EHttpMethod::Get) {
            request->Body = std::move(body);
        }
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    /// 0 when no answer came.
    static int StatusOf(const HttpRequest& request) { return request.Response() ? request.Response()->StatusCode : 0; }

    /// Gives the new account's id.
    std::string LogIn() {
        const auto login = Send(EHttpMethod::Post, "/auth/anonymous");
        Token = BearerTokenOf(*login);
        const Uri user(Json::Parse(login->Response()->Body)["_links"]["user"]["href"].AsString());
        const Json document = Json::Parse(Send(EHttpMethod::Get, user.AbsolutePath())->Response()->Body);
        return document.At("accounts").At(0).At("accountId").AsString();
    }

    const ScratchFolder Folder;
    std::string Url;
    std::string Token;
};

TEST_F(ServerProgramTest, AWriteBeyondTheFileSizeLimitIsAnsweredWithAnErrorAndTheServerGoesOnServing) {
    const ServerProcess server(Folder / "books.db", 1 << 20);
    ASSERT_FALSE(server.Url().empty()) << "the server program did not start";
    Url = server.Url();
    const std::string path = "/clientSavegame/" + LogIn();

    // Each savegame is written to the database's log anew, which grows until it meets the limit.
    Json kept;
    int status = HttpStatus::Ok;
    for (int version = 1; version <= 100 && status == HttpStatus::Ok; ++version) {
        const Json savegame = Json::Object(
            {{"version", version},
             {"data", Json::Object({{"flags", std::string(60 << 10, static_cast<char>('a' + version % 26))}})}});
        status = StatusOf(*Send(EHttpMethod::Put, path, savegame.ToString()));
        kept = status == HttpStatus::Ok ? savegame : kept;
    }
    EXPECT_EQ(status, HttpStatus::InternalServerError) << "as on a full disk";
    ASSERT_FALSE(kept.IsNull());
    const auto read = Send(EHttpMethod::Get, path);
    ASSERT_EQ(StatusOf(*read), HttpStatus::Ok) << "the server goes on serving";
    EXPECT_EQ(Json::Parse(read->Response()->Body), kept);
}

} // namespace
} // namespace Server
