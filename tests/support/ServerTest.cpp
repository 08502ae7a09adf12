/*
 * Runs a local server for the test and points the real client at it. The constructor completes the
 * options, starts the server and selects its URL; `SignIn` or `StartSession` then steps frames
 * until the client has come to an outcome. `Push` and `ResumeStalled` act on the server first and
 * then wait for its news to arrive.
 */
#include "support/ServerTest.h"

#include "engine/http/HttpClient.h"
#include "engine/storage/DataFolders.h"
#include "network/client/HalClient.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

constexpr std::chrono::seconds NewsTimeout{30};
constexpr int FramesForLastRequests = 10;

Server::ServerOptions ForTests(Server::ServerOptions options) {
    // Uses the streaming assets folder of this moment, so a test that replaces the content does so
    // before the fixture is built.
    if (options.Content.empty()) {
        options.Content = DataFolders::StreamingAssets();
    }
    options.KeepsJournal = true;
    // As the one that the game starts for its own player.
    options.ServesDevelopmentRoutes = true;
    // Frames wait for answers under way, and a stalled one does not come by itself. This takes it
    // out of the wait, so that the clock can go on.
    options.OnStall = &HttpClient::StopAwaiting;
    return options;
}

} // namespace

ServerTest::ServerTest(Server::ServerOptions options) : GameServer(ForTests(std::move(options))) {
    GameServer.Start();
    SetNewcomersPlayTutorial(false);
    // The URL is known once the server has started, and has to be on the command line before the
    // configuration reads it.
    SetCommandLine("-ServerUrl " + GameServer.Url());
    NetworkUtils::InitServerUrlConfig();
}

void ServerTest::SetNewcomersPlayTutorial(bool plays) {
    GameServer.EditDesign([plays](Json& design) {
        if (design.IsObject()) {
            // The toggle says "skip", hence the negation.
            design["toggles"].Set("featureToggleSkipTutorial", !plays);
        }
    });
}

void ServerTest::SignIn() {
    const HalClient& client = HalClient::Instance();
    const bool hasEnded = StepUntil([&] { return client.State() != HalClient::EState::Busy; });
    // The client also leaves `Busy` when it fails, so the end of the wait alone does not prove a
    // sign-in.
    Require(hasEnded && client.IsInitialized(), "The sign-in failed.");
}

void ServerTest::StartSession() {
    Session::Instance().Initialize(nullptr, nullptr);
    const bool hasEnded = StepUntil([] { return !Session::Instance().IsInitializing(); });
    Require(hasEnded && Session::Instance().IsInitialized(), "The session did not start.");
    // The event stream opens, and what the start-up has queued behind it is answered.
    Step(FramesForLastRequests);
}

void ServerTest::Push(const Server::PushedEvent& event) {
    GameServer.Push(event);
    AwaitNews();
}

void ServerTest::ResumeStalled() {
    GameServer.ResumeStalled();
    AwaitNews();
}

void ServerTest::AwaitNews() {
    // This wait is in real time, up to 30 s, as the client has no open request that a frame would
    // wait for. The frame after it lets the client handle what came.
    Require(HttpClient::WaitForNews(NewsTimeout), "Nothing came from the server.");
    Frame::Step(FrameSeconds);
}

std::vector<std::string> ServerTest::ReceivedPaths(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const Server::Request& request : GameServer.Received(prefix)) {
        if (request.Path != "/sendClientEvent") {
            paths.push_back(request.Path);
        }
    }
    return paths;
}

// Throws because gtest's fatal assertions work only in functions that return void, and would leave
// just the helper.
void ServerTest::Require(bool condition, const std::string& failure) {
    if (!condition) {
        throw InvalidOperationError(failure);
    }
}

} // namespace Vantreel
