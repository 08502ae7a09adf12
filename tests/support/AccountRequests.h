#pragma once

#include "engine/http/HttpRequest.h"
#include "engine/json/Json.h"

#include <string>

namespace Server {

using namespace Engine;

/// The token that an answer of `/auth/anonymous` hands over in the fragment of the address it lands on.
std::string BearerTokenOf(const HttpRequest& login);

/// An account that has signed in anonymously: its bearer token and its account id.
struct Account {
    std::string Token;
    std::string Id;
};

/// For fixtures that ask a local server over loopback as any of several signed-in accounts, stepping the engine until
/// each answer is in. The fixture says where its server is.
class AccountRequests {
public:
    virtual ~AccountRequests() = default;

protected:
    /// Where the server is asked, without a path.
    virtual std::string ServerUrl() const = 0;

    /// Sends a request with the account's token, and leaves it running.
    Shared<HttpRequest> Begin(const Account& account, EHttpMethod method, const std::string& path,
                              const Json& body = Json::Object()) const;
    /// Sends a request with the account's token, and steps until it has its answer.
    Shared<HttpRequest> Send(const Account& account, EHttpMethod method, const std::string& path,
                             const Json& body = Json::Object()) const;
    /// Sends a request that must succeed, and gives back the answer's document, or null when it failed.
    Json Ask(const Account& account, EHttpMethod method, const std::string& path,
             const Json& body = Json::Object()) const;
    /// Signs a new account in anonymously, and opens its profile.
    Account LogIn() const;
};

} // namespace Server
