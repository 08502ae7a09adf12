// The server program in a process of its own, under the limits that its system may set it.

#include "engine/http/HttpRequest.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"
#include "server/RawConnection.h"
#include "server/ServerProcess.h"
#include "support/EngineTest.h"

#include <sys/socket.h>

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

TEST_F(ServerProgramTest, ServesManyConnectionsAtOnceInAnAddressSpaceThatHoldsFewThreads) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers map far more memory as they run than any limit that would hold few threads.";
#endif
    ServerProcess server(Folder / "books.db");
    ASSERT_FALSE(server.Url().empty()) << "the server program did not start";
    // The stack of one thread takes 8 MiB of it.
    server.LimitAddressSpace(256 << 20);
    const int port = Uri(server.Url()).Port();
    constexpr int Connections = 400;

    std::vector<std::unique_ptr<RawConnection>> waiting;
    for (int index = 0; index < Connections; ++index) {
        waiting.push_back(std::make_unique<RawConnection>(port));
        waiting.back()->Send("GET /nothing HTTP/1.1\r\n");
    }
    EXPECT_EQ(StatusOfRawRequest(port, "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), 404);
    EXPECT_TRUE(server.IsRunning());
}

TEST_F(ServerProgramTest, AnswersAtOnceBehindIdleConnectionsFourTimesItsLimitOfDescriptors) {
    constexpr std::size_t DescriptorLimit = 64;
    const ServerProcess server(Folder / "books.db", std::nullopt, DescriptorLimit);
    ASSERT_FALSE(server.Url().empty()) << "the server program did not start";
    const int port = Uri(server.Url()).Port();
    // Each sends the start of a head, which the server waits for until the head's deadline.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (std::size_t index = 0; index < 4 * DescriptorLimit; ++index) {
        idle.push_back(std::make_unique<RawConnection>(port));
        idle.back()->Send("GET /nothing HTTP/1.1\r\n");
    }

    // A connection beyond every bound is closed unanswered until a refused one that has had its answer makes room.
    int status = 0;
    for (int attempt = 0; attempt < 100 && status == 0; ++attempt) {
        status = StatusOfRawRequest(port, "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    EXPECT_EQ(status, HttpStatus::ServiceUnavailable) << "refused, as the served connections are at their bound";
    // A server that ran out of descriptors would have left the request waiting until the deadlines of the first
    // connections had passed, and then answered them 408.
    std::array<char, 64> unread{};
    EXPECT_EQ(recv(idle.front()->Socket(), unread.data(), unread.size(), MSG_DONTWAIT | MSG_PEEK), -1)
        << "the first connection still waits for its head";
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_TRUE(server.IsRunning());
}

} // namespace
} // namespace Server
