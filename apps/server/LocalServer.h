#pragma once

#include "server/Backend.h"
#include "server/Limits.h"

#include <chrono>
#include <shared_mutex>

namespace Server {

class Listener;
class Responder;

/// `Stall` holds a request until `ResumeStalled`. `Drop` lets its route run and cuts the answer off halfway.
ENUM(EFault, None, Stall, Drop);

/// What to do to the next requests whose path begins with `Path`, or is `Path` when `IsWholePath` is set.
struct Script {
    static constexpr int Always = std::numeric_limits<int>::max();

    std::string Path;
    bool IsWholePath = false;
    int Times = 1;
    /// When set, the answer in place of the route's: an error body with `ErrorCode`, unless `Body` gives another text.
    std::optional<int> Status{};
    int ErrorCode = 0;
    /// Without `Status`, the route runs and its answer keeps its status but carries this text.
    std::optional<std::string> Body{};
    EFault Fault = EFault::None;
};

struct ServerOptions {
    /// The database of the server's books (see `Store`); without one they are lost with the object.
    std::optional<std::filesystem::path> StateFile{};
    /// Read-only data for the routes, such as the game design package.
    std::filesystem::path Content{};
    /// 0: the port of the last run, or else any free one. Clients store their login under the server's address.
    int Port = 0;
    /// Keeps every request for `Received`.
    bool KeepsJournal = false;
    /// Serves the routes that give things away or act on other players, for a world that is its player's own.
    bool ServesDevelopmentRoutes = false;
    /// Told the client's port, on a server thread, when a request begins to stall.
    std::function<void(int clientPort)> OnStall{};
    /// The bounds of the listener, by default those of the same names in "server/Limits.h".
    std::size_t MaxConnections = Server::MaxConnections;
    std::chrono::milliseconds HeadDeadline = Server::HeadDeadline;
    std::chrono::milliseconds BodyDeadline = Server::BodyDeadline;
};

/// The game server, on loopback and in this process. Its time is the engine's `Clock`, so a test that drives the one
/// drives the other. `Start` and `Stop` are for its owner's thread; everything else is safe on any.
class LocalServer {
public:
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    /// Throws `IoError` when the port is taken. A stopped server can start again, at the same address.
    void Start();
    /// Ends the event streams and drops the stalled requests.
    void Stop();
    /// "http://127.0.0.1:port", once it has started.
    std::string Url() const;

    /// How far the server's clock is ahead of the engine's.
    void SetClockOffset(TimeSpan offset);
    DateTime Now() const;

    Json State() const;
    Json Memory() const;
    void EditState(const std::function<void(Json&)>& edit);
    void EditDesign(const std::function<void(Json&)>& edit);
    void AddRoutes(const std::function<void(Routes&)>& add);

    void Push(const PushedEvent& event);
    void CloseEventStreams();

    /// Of several scripts that fit a request, the oldest is used.
    void AddScript(Script script);
    void ClearScripts();
    /// Lets the stalled requests go on to their routes.
    void ResumeStalled();
    /// The requests so far whose path begins with `path`, in the order of arrival.
    std::vector<Request> Received(std::string_view path = "/") const;

private:
    /// One open event stream.
    struct Subscriber {
        std::string AccountId;
        std::shared_ptr<Responder> Stream;
    };

    /// A request held until `ResumeStalled`, with the script that it took.
    struct Stalled {
        Request Asked;
        Script Taken;
        std::shared_ptr<Responder> Answerer;
    };

    void Serve(Request request, std::shared_ptr<Responder> responder);
    /// Runs the route of a request, or its script's answer, and answers it.
    void Answer(const Request& request, const Script& script, const std::shared_ptr<Responder>& responder);
    Script TakeScript(const Request& request);
    Reply ScriptedReply(const Script& script, const Request& request) const;
    void Subscribe(Backend::Outcome outcome, const std::shared_ptr<Responder>& responder);
    void Publish(const PushedEvent& event);
    void EndEventStreams();

    const ServerOptions _Options;
    std::atomic<int> _Port = 0;
    std::atomic<TimeSpan> _ClockOffset;

    mutable std::mutex _Mutex;
    Backend _Backend;
    /// Held besides `_Mutex` to change the routes, so that the listener's threads can read their bounds without
    /// waiting for a route that runs.
    mutable std::shared_mutex _RoutesMutex;
    std::vector<Subscriber> _Subscribers;
    std::vector<Script> _Scripts;
    std::vector<Request> _Journal;
    std::vector<Stalled> _Stalled;
    bool _IsStopping = false;

    std::unique_ptr<Listener> _Listener;
};

} // namespace Server
