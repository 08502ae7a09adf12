#pragma once

#include "engine/http/HttpRequest.h"
#include "server/LocalServer.h"
#include "support/AccountRequests.h"
#include "support/EngineTest.h"

namespace Server {

/// A new anonymous account on a local server of the sample design, asked over loopback.
///
/// The server is made but not started, so that a test can edit its design first; `StartAndLogIn` then starts it and
/// signs the account in.
class AccountTest : public EngineTest {
protected:
    /// As the server that the game starts for its own player, or else as a shared one.
    explicit AccountTest(bool servesDevelopmentRoutes = true);
    /// On a server of these options, and of the sample design.
    explicit AccountTest(ServerOptions options);

    void StartAndLogIn();

    /// Sends a request with the account's token, and steps until it has its answer.
    Shared<HttpRequest> Send(EHttpMethod method, const std::string& path, const Json& body = Json::Object()) const;
    /// Sends a request that must succeed, and gives back the answer's document.
    Json Ask(EHttpMethod method, const std::string& path, const Json& body = Json::Object()) const;

    Json Island() const { return Ask(EHttpMethod::Get, "/islands/my"); }

    LocalServer Game;
    std::string Token;
    std::string MyId;
};

} // namespace Server
