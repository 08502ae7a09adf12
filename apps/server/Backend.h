#pragma once

#include "server/Routes.h"

namespace Server {

/// The server without its sockets: turns a request into a reply, all or nothing, and keeps the state file.
/// Not thread-safe.
class Backend {
public:
    /// What came of one request.
    struct Outcome {
        Reply Answer;
        std::string AccountId{};
        std::vector<PushedEvent> Events{};
    };

    /// Without a file the state lives as long as the object. A file that is not JSON is an error, never replaced.
    Backend(std::optional<std::filesystem::path> stateFile, std::filesystem::path content);

    Outcome Handle(const Request& request, DateTime now, const std::string& baseUrl);

    /// The error body that clients expect.
    static Reply Refuse(const Refusal& refusal, const Request& request, DateTime now);

    Routes& RouteTable() { return _Routes; }
    Json& DesignData() { return _Design; }
    const Json& State() const { return _State; }
    const Json& Memory() const { return _Memory; }
    /// Saves `state` and, when that worked, makes it the present one.
    void Commit(Json state);

private:
    /// The answer to a request that changed something, kept in case the client sends it again.
    struct Booking {
        std::string Key;
        Reply Answer;
    };

    Outcome Run(const Request& request, DateTime now, const std::string& baseUrl);

    std::optional<std::filesystem::path> _StateFile;
    std::filesystem::path _Content;
    Json _Design;
    Routes _Routes = Routes::Registered();
    Json _State = Json::Object();
    Json _Memory = Json::Object();
    std::deque<Booking> _Bookings;
};

} // namespace Server
