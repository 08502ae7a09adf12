// The account service: entry document, logins, tokens, user documents and linking.

#include "engine/archive/Crypto.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace Server {
namespace {

constexpr std::string_view GameClientId = "rm7b-omtrsv";
constexpr std::string_view CookiePrefix = "SESSION=";
constexpr std::size_t MaxSessions = 64;

/// A platform's game service. There is none here to ask, so the credential that a login names is taken as the player's
/// identity.
struct Platform {
    std::string Name;
    std::string IdentityType;
    std::string IdParameter;
    std::string ProofParameter;
};

// Static, because the route handlers keep references to these entries after the routes have been
// set up.
const std::array<Platform, 2>& Platforms() {
    static const std::array<Platform, 2> platforms{{
        {"googlePlay", "GOOGLE_PLAY", "token", "clientId"},
        {"gameCenter", "GAME_CENTER", "playerId", "signature"},
    }};
    return platforms;
}

/// A cookie's login. It keeps the password, which the user document must repeat and the saved state does not hold.
struct Login {
    std::string User;
    std::string Password;
};

Json Link(const Call& call, const std::string& path) {
    return Json::Object({{"href", call.BaseUrl + path}});
}

// Finds the session id behind the prefix, then the user and password that WithSession stored under
// it.
Login LoginOfCookie(const Call& call) {
    const std::string cookies = call.Received.Headers.First("Cookie").value_or("");
    const auto position = cookies.find(CookiePrefix);
    if (position == std::string::npos) {
        throw Refusal::NotSignedIn();
    }
    const auto start = position + CookiePrefix.size();
    // In "a=1; SESSION=xyz; b=2" the id ends at the next semicolon and is "xyz". With no
    // semicolon, find gives npos and the count becomes huge, which substr cuts at the end of the
    // text.
    const Json& session = call.Memory.Get("sessions").Get(cookies.substr(start, cookies.find(';', start) - start));
    // A session can outlive its user, since Connect removes users without touching the sessions,
    // so the user is looked up as well.
    if (session.IsNull() || Users(call.Draft).Get(session.At("user").AsString()).IsNull()) {
        throw Refusal::NotSignedIn();
    }
    return {session.At("user").AsString(), session.At("password").AsString()};
}

// No valid session and a session of someone else are told apart: the first is refused as not
// signed in, the second as forbidden.
Login LoginOfAddressedUser(const Call& call) {
    Login login = LoginOfCookie(call);
    if (login.User != call.Segment("userId")) {
        throw Refusal::Forbidden("That is another user.");
    }
    return login;
}

// Stores the login under a fresh random id and hands that id to the client as a cookie on the
// given reply.
Reply WithSession(Call& call, const Login& login, Reply reply) {
    const std::string id = SecureRandom::Token();
    Json& sessions = call.Memory["sessions"];
    sessions[id] = Json::Object({{"user", login.User}, {"password", login.Password}});
    // The 65th session pushes out the first one in the object. A client whose session is gone has
    // to log in again.
    if (sessions.Size() > MaxSessions) {
        sessions.Members().erase(sessions.Members().begin());
    }
    reply.Headers.Set("Set-Cookie", std::string(CookiePrefix) + id + "; Path=/; HttpOnly");
    return reply;
}

// Issues a new token and passes it on in the fragment of the redirect address, a part that HTTP
// clients keep to themselves and do not send to the server.
Reply RedirectWithToken(Call& call, const std::string& user) {
    Users users(call.Draft);
    std::string fragment = "#access_token=" + users.IssueToken(user) + "&token_type=bearer";
    // A user from LogInWithPlatform may have no account yet, and then the parameter is left out.
    if (const Json* accountId = users.Get(user).Find("accountId")) {
        fragment += "&accountId=" + accountId->AsString();
    }
    return Reply::RedirectTo(call.BaseUrl + "/signedIn" + fragment);
}

// The account must be opened before the redirect is built, or a first login would get a fragment
// without accountId.
Reply EnterGame(Call& call, const std::string& user) {
    Users(call.Draft).OpenAccount(user);
    return RedirectWithToken(call, user);
}

// The paths must match those registered below, where the platform ones are put together from
// Platform::Name.
Reply EntryDocument(Call& call) {
    return Json::Object({{"_links", Json::Object({{"self", Link(call, "/auth")},
                                                  {"anonymousLogin", Link(call, "/auth/anonymous")},
                                                  {"googlePlayLogin", Link(call, "/auth/googlePlay")},
                                                  {"gamecenterLogin", Link(call, "/auth/gameCenter")}})}});
}

Reply LogInAnonymously(Call& call) {
    Users users(call.Draft);
    const std::string user = users.Create(call.Now);
    // This is the moment to keep the password: the user's record holds only its hash, and
    // UserDocument needs the text from the session.
    const Login login{user, users.IssuePassword(user)};
    return WithSession(call, login, EnterGame(call, user));
}

Reply LogInWithPassword(Call& call) {
    const Login login{call.Query("username"), call.Query("password")};
    if (!Users(call.Draft).HasPassword(login.User, login.Password)) {
        throw Refusal::NotSignedIn();
    }
    // The session gets the password that the client sent, so no further one is drawn and none is
    // pushed out of the list.
    return WithSession(call, login, EnterGame(call, login.User));
}

// The identity is the value of `token` for googlePlay and of `playerId` for gameCenter.
const std::string& ProvenIdentity(const Call& call, const Platform& platform) {
    call.Query(platform.ProofParameter);
    return call.Query(platform.IdParameter);
}

// The player's name is optional and is stored as an empty text when the query lacks it. Attaching
// again overwrites both id and name.
void AttachIdentity(Call& call, const std::string& user, const Platform& platform) {
    const auto playerName = call.Received.Query.find("playerName");
    Users(call.Draft)
        .SetIdentity(user, platform.Name, ProvenIdentity(call, platform),
                     playerName == call.Received.Query.end() ? "" : playerName->second);
}

/// Opens no game account: the client first decides whether to link the device's.
Reply LogInWithPlatform(Call& call, const Platform& platform) {
    Users users(call.Draft);
    auto user = users.FindByIdentity(platform.Name, ProvenIdentity(call, platform));
    // An identity seen for the first time gets a user of its own, which Connect may later remove
    // in favour of another.
    if (!user) {
        user = users.Create(call.Now);
        AttachIdentity(call, *user, platform);
    }
    // A returning player's password cannot be read back from its hash, so each platform login
    // draws a new one. The first stays valid; later ones give way once there are more than 8.
    const Login login{*user, users.IssuePassword(*user)};
    return WithSession(call, login, RedirectWithToken(call, *user));
}

// Turns the cookie's login into a new token. This also opens the game account for a user who came
// in through a platform and has none.
Reply Authorize(Call& call) {
    if (call.Query("response_type") != "token" || call.Query("client_id") != GameClientId) {
        throw Refusal::Malformed("Unknown client or response type.");
    }
    return EnterGame(call, LoginOfCookie(call).User);
}

Reply SignedInDocument(Call& call) {
    return Json::Object({{"_links", Json::Object({{"user", Link(call, "/users/" + LoginOfCookie(call).User)}})}});
}

// Answers with the record's data and the password from the session, for the cookie's own user
// only.
Reply UserDocument(Call& call) {
    const Login login = LoginOfAddressedUser(call);
    const Json& user = Users(call.Draft).Get(login.User);
    Json document = Json::Object({{"name", login.User},
                                  {"password", login.Password},
                                  {"createdAt", user.At("createdAt")},
                                  {"accounts", Json::Array()},
                                  {"_links", Json::Object({{"self", Link(call, "/users/" + login.User)}})}});
    // The client gets a list, but a user has at most one account, so it holds one entry or none.
    if (const Json* accountId = user.Find("accountId")) {
        document["accounts"].Add(Json::Object({{"clientId", GameClientId}, {"accountId", *accountId}}));
    }
    for (const Platform& platform : Platforms()) {
        if (const Json* identity = user.Find(platform.Name)) {
            // The keys are built from the platform's name: googlePlay gives googlePlayIdentity
            // with googlePlayId and googlePlayName inside.
            document[platform.Name + "Identity"] = Json::Object({{"identityType", platform.IdentityType},
                                                                 {platform.Name + "Id", identity->At("id")},
                                                                 {platform.Name + "Name", identity->At("name")}});
        }
    }
    return document;
}

// Links a platform identity to the signed-in user. If nobody or this user holds it, it is simply
// written. If another user does, that user's game account decides: with one the request is
// refused, without one the other user gives way.
Reply Connect(Call& call, const Platform& platform) {
    const Login login = LoginOfAddressedUser(call);
    Users users(call.Draft);
    const auto owner = users.FindByIdentity(platform.Name, ProvenIdentity(call, platform));
    if (owner && *owner != login.User) {
        if (users.Get(*owner).Has("accountId")) {
            throw Refusal::Forbidden("That identity belongs to another game account.");
        }
        // The former owner goes before the identity is attached, so that two users never hold it
        // and FindByIdentity has one answer.
        users.Remove(*owner);
    }
    AttachIdentity(call, login.User, platform);
    return UserDocument(call);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/", EntryDocument, EAccess::Public);
    routes.Get("/auth", EntryDocument, EAccess::Public);
    routes.Post("/auth", LogInWithPassword, EAccess::Public);
    routes.Post("/auth/anonymous", LogInAnonymously, EAccess::Public);

    // These go by the login's cookie, not by a token.
    routes.Post("/oauth/authorize", Authorize, EAccess::Session);
    routes.Get("/signedIn", SignedInDocument, EAccess::Session);
    routes.Get("/users/{userId}", UserDocument, EAccess::Session);

    // For googlePlay this registers /auth/googlePlay and /users/{userId}/connect/googlePlay. The
    // lambdas refer to the entry in the static array, not to the loop variable, so they stay valid
    // after the loop.
    for (const Platform& platform : Platforms()) {
        const auto logIn = [&platform](Call& call) { return LogInWithPlatform(call, platform); };
        const auto connect = [&platform](Call& call) { return Connect(call, platform); };
        routes.Post("/auth/" + platform.Name, logIn, EAccess::Public);
        routes.Post("/users/{userId}/connect/" + platform.Name, connect, EAccess::Session);
    }
}

} // namespace Server
