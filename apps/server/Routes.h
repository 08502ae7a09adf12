#pragma once

#include "engine/time/DateTime.h"
#include "server/Limits.h"
#include "server/Messages.h"
#include "server/StateDraft.h"

/// Adds routes to every server, from any file of apps/server:
///
///     SERVER_ROUTES(routes) {
///         routes.Put("/pets/{petId}/name", [](Call& call) -> Reply {
///             Json& pet = call.State["pets"][call.AccountId][call.Segment("petId")];
///             pet["name"] = call.Body().At("name").AsString();
///             return pet;
///         });
///     }
#define SERVER_ROUTES(routes)                                                                                          \
    static void AddRoutesOfThisFile(::Server::Routes& routes);                                                         \
    static const bool AreRoutesOfThisFileRegistered = ::Server::Routes::Register(&AddRoutesOfThisFile);                \
    static void AddRoutesOfThisFile(::Server::Routes& routes)

namespace Server {

/// What a route works with. Routes run one at a time. A `JsonError` that leaves one is answered with 400.
struct Call {
    const Request& Received;
    /// Everything that outlives the server: an object with one member a topic, saved when the route has changed it.
    /// Of the collections (`Store::Collections`), such as "savegames", it holds only the documents that `Draft` has
    /// been asked for. Adding a member to an object invalidates references to that object's other members.
    Json& State;
    /// The same for what must never reach the disk.
    Json& Memory;
    DateTime Now;
    /// The server's own address, without a trailing "/".
    std::string BaseUrl;
    /// The folder of read-only data that the server was given.
    std::filesystem::path Content;
    /// The design data from that folder; null when it has none.
    const Json& DesignData;
    /// Reads the documents of `State` from the server's books.
    StateDraft& Draft;

    /// The owner of the bearer token, which is also the profile id; empty on a public route.
    std::string AccountId{};
    std::map<std::string, std::string, std::less<>> Segments{};
    /// Sent once the route has succeeded.
    std::vector<PushedEvent> Events{};

    /// The unescaped value of a "{name}" of the route's pattern.
    const std::string& Segment(std::string_view name) const;
    /// Refuses the request when the parameter is missing or empty.
    const std::string& Query(std::string_view name) const;
    Json Body() const { return Json::Parse(Received.Body); }
};

/// Who may call a route. A `SignedIn` route is given the account of the caller's bearer token. A `Public` one is given
/// none, and neither is a `Session` one, which finds its user by the login's session cookie: its booked answer opens
/// only to a resend with the same cookie.
ENUM(EAccess, SignedIn, Public, Session);

/// The table from method and path to code. A literal segment wins over a "{name}", and a later route over an earlier
/// one. A trailing "/" makes no difference.
class Routes {
public:
    using Handler = std::function<Reply(Call&)>;

    struct Route {
        std::string Method;
        std::vector<std::string> Pattern;
        Handler Handle;
        EAccess Access;
        /// The most that its body may hold, decoded.
        std::size_t MaxBodyBytes = DefaultBodyBytes;
        /// Gives things away or acts on other players, for those who develop and test the game.
        bool IsForDevelopment = false;
    };

    /// The routes of every `SERVER_ROUTES`.
    static Routes Registered();
    static bool Register(void (*addRoutes)(Routes&));

    void Get(std::string_view pattern, Handler handler, EAccess access = EAccess::SignedIn);
    void Put(std::string_view pattern, Handler handler, EAccess access = EAccess::SignedIn,
             std::size_t maxBodyBytes = DefaultBodyBytes);
    void Post(std::string_view pattern, Handler handler, EAccess access = EAccess::SignedIn,
              std::size_t maxBodyBytes = DefaultBodyBytes);
    /// Adds the routes of `add` as development routes.
    void AddForDevelopment(const std::function<void(Routes&)>& add);
    /// A server whose world is not one player's own serves no development routes.
    void DropDevelopmentRoutes();

    /// Finds the route of the call's request and fills in the call's segments.
    const Route* Resolve(Call& call) const;
    /// The most that the body of a request to `path` (still escaped, without the query) may hold: its route's bound,
    /// or the default for a path that no route serves, which is refused before its body is read.
    std::size_t BodyBound(std::string_view method, std::string_view path) const;

private:
    const Route* Find(std::string_view method, const std::vector<std::string>& path) const;

    std::vector<Route> _Routes;
};

} // namespace Server
