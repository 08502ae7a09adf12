#pragma once

#include "network/rest/RestResponse.h"
#include "server/LocalServer.h"
#include "support/FrameworkTest.h"

namespace Vantreel {

/// The fixture for code that talks to the game server: the real client and the local server, over loopback.
///
/// Frames wait for answers that are on their way, so no test sleeps. A stalled request is not waited for, and times out
/// as the frames drive the clock.
class ServerTest : public FrameworkTest {
protected:
    /// Starts the server and selects it. Nothing has signed in yet.
    explicit ServerTest(Server::ServerOptions options = {});

    /// A new account starts on the tutorial island, or else on the default island as a player who has done the
    /// tutorial. Most tests are about the latter, which is what the fixture starts with.
    void SetNewcomersPlayTutorial(bool plays);
    /// Signs the client in, without a session. Throws when that fails.
    static void SignIn();
    /// Signs in and runs the session's start-up. Throws when that fails.
    static void StartSession();

    /// Steps until the request has its outcome, and gives it back. Throws when that takes longer.
    template <class Handle>
    static Shared<Handle> Await(Shared<Handle> response, float maxSeconds = 10) {
        Require(StepUntil([&] { return response->IsDone(); }, maxSeconds), "The request got no outcome.");
        return response;
    }

    /// Pushes an event to the open streams, and steps until the client has seen it.
    void Push(const Server::PushedEvent& event);
    /// Lets the server answer what it has stalled, and steps until the client has seen the first answer.
    void ResumeStalled();
    /// Waits for something that the server does unasked, such as closing a stream, and steps one frame.
    static void AwaitNews();

    /// The paths that the server was asked for, in order, without telemetry.
    std::vector<std::string> ReceivedPaths(std::string_view prefix = "/") const;

    Server::LocalServer GameServer;

private:
    static void Require(bool condition, const std::string& failure);
};

} // namespace Vantreel
