/*
 * Runs a local server and sends it the requests of one anonymous account. StartAndLogIn must come
 * first, as it fills in the token and the account id on which later requests depend. Sending steps
 * until the request has finished, so callers get a complete answer.
 */
#include "server/AccountTest.h"

#include "engine/storage/DataFolders.h"

namespace Server {

AccountTest::AccountTest(bool servesDevelopmentRoutes)
    : AccountTest(ServerOptions{.ServesDevelopmentRoutes = servesDevelopmentRoutes}) {}

AccountTest::AccountTest(ServerOptions options)
    : Game([&] {
          // Replaces whatever content folder the caller has set and leaves the other options
          // alone. The lambda does this in the initializer, because Game is built from the
          // finished options.
          options.Content = DataFolders::StreamingAssets();
          return std::move(options);
      }()) {}

void AccountTest::StartAndLogIn() {
    Game.Start();
    const auto login = MakeShared<HttpRequest>(Uri(Game.Url() + "/auth/anonymous"), EHttpMethod::Post);
    login->Body = "";
    login->Send();
    ASSERT_TRUE(StepUntil([&] { return !login->IsRunning(); }));
    Token = BearerTokenOf(*login);
    // The login gives the user's address as a full link. Only its path is used, as Send adds the
    // server's address itself.
    const Uri user(Json::Parse(login->Response()->Body)["_links"]["user"]["href"].AsString());
    MyId = Ask(EHttpMethod::Get, user.AbsolutePath())["accounts"].At(0).At("accountId").AsString();
}

Shared<HttpRequest> AccountTest::Send(EHttpMethod method, const std::string& path, const Json& body) const {
    const auto request = MakeShared<HttpRequest>(Uri(Game.Url() + path), method);
    request->Headers.Set("Authorization", "Bearer " + Token);
    if (method != EHttpMethod::Get) {
        request->Body = body.ToString();
    }
    request->Send();
    EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
    return request;
}

Json AccountTest::Ask(EHttpMethod method, const std::string& path, const Json& body) const {
    const auto request = Send(method, path, body);
    // A fatal assertion cannot be used in a function that returns a value, so the body is parsed
    // even after another status.
    EXPECT_EQ(request->Response()->StatusCode, 200) << path << ": " << request->Response()->Body;
    return Json::Parse(request->Response()->Body);
}

} // namespace Server
