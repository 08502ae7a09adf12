/*
 * Sends requests to a local server in the name of one of several accounts. The calls build on one
 * another: Begin sends and returns at once, Send steps the engine until the answer is in, and Ask
 * also expects status 200 and parses the body. LogIn uses them to make a new account, which the
 * caller passes back in with each request.
 */
#include "support/AccountRequests.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace Server {

std::string BearerTokenOf(const HttpRequest& login) {
    const std::string fragment = login.CurrentUri().Fragment();
    // For the fragment "token=ab.c&x=1" the start is 6 and the length 4, which gives "ab.c".
    // Without an "&" the length runs past the end, and substr stops there.
    const std::size_t start = fragment.find('=') + 1;
    return fragment.substr(start, fragment.find('&') - start);
}

Shared<HttpRequest> AccountRequests::Begin(const Account& account, EHttpMethod method, const std::string& path,
                                           const Json& body) const {
    const auto request = MakeShared<HttpRequest>(Uri(ServerUrl() + path), method);
    request->Headers.Set("Authorization", "Bearer " + account.Token);
    if (method != EHttpMethod::Get) {
        request->Body = body.ToString();
    }
    request->Send();
    return request;
}

Shared<HttpRequest> AccountRequests::Send(const Account& account, EHttpMethod method, const std::string& path,
                                          const Json& body) const {
    const auto request = Begin(account, method, path, body);
    EXPECT_TRUE(EngineTest::StepUntil([&] { return !request->IsRunning(); }));
    return request;
}

Json AccountRequests::Ask(const Account& account, EHttpMethod method, const std::string& path, const Json& body) const {
    const auto request = Send(account, method, path, body);
    EXPECT_EQ(request->Response()->StatusCode, 200) << path << ": " << request->Response()->Body;
    return request->Response()->StatusCode == 200 ? Json::Parse(request->Response()->Body) : Json();
}

Account AccountRequests::LogIn() const {
    const auto login = Send({}, EHttpMethod::Post, "/auth/anonymous");
    Account account{BearerTokenOf(*login), ""};
    const Uri user(Json::Parse(login->Response()->Body)["_links"]["user"]["href"].AsString());
    // The token is already set here, as this request needs it. Only the path of the user's link is
    // passed on, because Begin puts the server's address in front.
    account.Id = Ask(account, EHttpMethod::Get, user.AbsolutePath())["accounts"].At(0).At("accountId").AsString();
    Ask(account, EHttpMethod::Get, "/playerProfiles/my");
    return account;
}

} // namespace Server
