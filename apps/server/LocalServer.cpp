/*
 * Runs the game backend behind a loopback listener. The listener hands each request to `Serve`,
 * which records it, picks a script and either parks it or passes it to `Answer`; that one runs the
 * route, publishes its events and sends the reply or keeps the connection as an event stream.
 * `_Mutex` guards the backend, the scripts, the journal, the parked requests and the subscribers,
 * and the private methods that touch them rely on their caller to hold it. The route table has a
 * second lock, which the listener's reading threads take alone.
 */
#include "server/LocalServer.h"

#include "engine/time/Clock.h"
#include "server/Listener.h"

namespace Server {

// Development routes go before any listener exists, so no other thread can be reading the table
// and no lock is needed.
LocalServer::LocalServer(ServerOptions options)
    : _Options(std::move(options)), _Backend(_Options.StateFile, _Options.Content) {
    if (!_Options.ServesDevelopmentRoutes) {
        _Backend.RouteTable().DropDevelopmentRoutes();
    }
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Start() {
    if (_Listener) {
        return;
    }
    // Held until the port is stored: a request that arrives while the listener is being set up
    // waits in `Serve`, and so its route never sees a `Url` without the new port.
    const std::scoped_lock lock(_Mutex);
    _IsStopping = false;
    const Json lastPort = _Backend.Value("port");
    // A port in the options wins over the stored one: with 0 in the options and 8123 stored it is
    // 8123, with 9000 in the options it is 9000, and with 0 and nothing stored it stays 0.
    const ListenerOptions bounds{.Port = _Options.Port == 0 && lastPort.IsInteger() ? lastPort.AsInt() : _Options.Port,
                                 .MaxConnections = _Options.MaxConnections,
                                 .HeadDeadline = _Options.HeadDeadline,
                                 .BodyDeadline = _Options.BodyDeadline};
    _Listener = std::make_unique<Listener>(
        bounds,
        [this](Request request, std::shared_ptr<Responder> responder) {
            Serve(std::move(request), std::move(responder));
        },
        [this] { return Now(); },
        [this](std::string_view method, std::string_view path) {
            const std::shared_lock lock(_RoutesMutex);
            return _Backend.RouteTable().BodyBound(method, path);
        });
    _Port = _Listener->Port();
    // Stored only after the listener has its port, so that a start that throws leaves the last one
    // in the books.
    _Backend.SetValue("port", _Listener->Port());
}

// The flag comes first, so that a request that gets the lock later leaves `Serve` at once,
// unanswered. A second call finds empty lists and no listener and does no harm, which the
// destructor relies on.
void LocalServer::Stop() {
    std::vector<Stalled> dropped;
    {
        const std::scoped_lock lock(_Mutex);
        _IsStopping = true;
        EndEventStreams();
        dropped = std::exchange(_Stalled, {});
    }
    // Their connections close, unanswered.
    dropped.clear();
    // Must stay outside the lock: the listener's destructor waits for its threads, and the one
    // that calls `Serve` may itself be waiting for `_Mutex`.
    _Listener.reset();
}

std::string LocalServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_Port);
}

void LocalServer::SetClockOffset(TimeSpan offset) {
    _ClockOffset = offset;
}

DateTime LocalServer::Now() const {
    return Clock::UtcNow() + _ClockOffset.load();
}

Json LocalServer::State() const {
    const std::scoped_lock lock(_Mutex);
    return _Backend.State();
}

Json LocalServer::Memory() const {
    const std::scoped_lock lock(_Mutex);
    return _Backend.Memory();
}

// `edit` runs with `_Mutex` held, which cannot be locked twice by one thread, so it must not call
// the methods of this object that lock it. The same goes for `EditDesign` and `AddRoutes`.
void LocalServer::EditState(const std::function<void(Json&)>& edit) {
    const std::scoped_lock lock(_Mutex);
    _Backend.Edit(edit);
}

void LocalServer::EditDesign(const std::function<void(Json&)>& edit) {
    const std::scoped_lock lock(_Mutex);
    edit(_Backend.DesignData());
}

void LocalServer::AddRoutes(const std::function<void(Routes&)>& add) {
    const std::scoped_lock lock(_Mutex, _RoutesMutex);
    add(_Backend.RouteTable());
}

void LocalServer::Push(const PushedEvent& event) {
    const std::scoped_lock lock(_Mutex);
    Publish(event);
}

void LocalServer::CloseEventStreams() {
    const std::scoped_lock lock(_Mutex);
    EndEventStreams();
}

void LocalServer::EndEventStreams() {
    for (const Subscriber& subscriber : std::exchange(_Subscribers, {})) {
        subscriber.Stream->EndStream();
    }
}

void LocalServer::AddScript(Script script) {
    const std::scoped_lock lock(_Mutex);
    _Scripts.push_back(std::move(script));
}

void LocalServer::ClearScripts() {
    const std::scoped_lock lock(_Mutex);
    _Scripts.clear();
}

void LocalServer::ResumeStalled() {
    const std::scoped_lock lock(_Mutex);
    if (_IsStopping) {
        return;
    }
    // Each request keeps the script that it took on arrival, so no script is used up twice.
    // `Answer` pays no heed to `Stall`, and the route sees the time of the resumption, not of the
    // arrival.
    for (const Stalled& stalled : std::exchange(_Stalled, {})) {
        Answer(stalled.Asked, stalled.Taken, stalled.Answerer);
    }
}

std::vector<Request> LocalServer::Received(std::string_view path) const {
    const std::scoped_lock lock(_Mutex);
    std::vector<Request> requests;
    std::ranges::copy_if(_Journal, std::back_inserter(requests),
                         [&](const Request& request) { return request.Path.starts_with(path); });
    return requests;
}

void LocalServer::Serve(Request request, std::shared_ptr<Responder> responder) {
    const std::scoped_lock lock(_Mutex);
    if (_IsStopping) {
        return;
    }
    if (_Options.KeepsJournal) {
        _Journal.push_back(request);
    }
    Script script = TakeScript(request);
    if (script.Fault != EFault::Stall) {
        Answer(request, script, responder);
        return;
    }
    // Called with `_Mutex` held, so the callback must not call back into a method that locks.
    // Another thread that it wakes can call `ResumeStalled` and will find this request, since the
    // lock is let go only after it is in the list.
    if (_Options.OnStall) {
        _Options.OnStall(responder->ClientPort());
    }
    _Stalled.push_back({std::move(request), std::move(script), std::move(responder)});
}

void LocalServer::Answer(const Request& request, const Script& script, const std::shared_ptr<Responder>& responder) {
    const bool isCutShort = script.Fault == EFault::Drop;
    if (script.Status) {
        responder->Answer({ScriptedReply(script, request), isCutShort});
        return;
    }
    Backend::Outcome outcome = _Backend.Handle(request, Now(), Url());
    // Events go out before the caller is subscribed, so a request that opens a stream does not get
    // its own events on it.
    for (const PushedEvent& event : outcome.Events) {
        Publish(event);
    }
    if (script.Body) {
        outcome.Answer.Body = *script.Body;
    }
    // A stream that is to be dropped goes out as a plain answer cut short, and gains no
    // subscriber.
    if (outcome.Answer.IsEventStream && !isCutShort) {
        Subscribe(std::move(outcome), responder);
        return;
    }
    responder->Answer({std::move(outcome.Answer), isCutShort});
}

// Used-up scripts stay in the list and are passed over. With one of `Times` 2 and a later one of
// `Times` 1 on the same path, four requests get the first, the first, the second and then an empty
// script, which lets the route run untouched.
Script LocalServer::TakeScript(const Request& request) {
    for (Script& script : _Scripts) {
        const bool fits = script.IsWholePath ? request.Path == script.Path : request.Path.starts_with(script.Path);
        if (script.Times > 0 && fits) {
            --script.Times;
            return script;
        }
    }
    return {};
}

Reply LocalServer::ScriptedReply(const Script& script, const Request& request) const {
    Reply reply = Backend::Refuse({*script.Status, script.ErrorCode, "Scripted answer."}, request, Now());
    reply.Body = script.Body.value_or(reply.Body);
    return reply;
}

void LocalServer::Subscribe(Backend::Outcome outcome, const std::shared_ptr<Responder>& responder) {
    std::erase_if(_Subscribers, [](const Subscriber& known) { return !known.Stream->IsOpen(); });
    auto held = static_cast<std::size_t>(std::ranges::count(_Subscribers, outcome.AccountId, &Subscriber::AccountId));
    // The oldest come first.
    for (auto known = _Subscribers.begin(); held >= MaxStreamsPerAccount;) {
        if (known->AccountId != outcome.AccountId) {
            ++known;
            continue;
        }
        known->Stream->Close();
        known = _Subscribers.erase(known);
        --held;
    }
    responder->OpenStream(std::move(outcome.Answer));
    _Subscribers.push_back({std::move(outcome.AccountId), responder});
}

void LocalServer::Publish(const PushedEvent& event) {
    std::erase_if(_Subscribers, [](const Subscriber& known) { return !known.Stream->IsOpen(); });
    for (const Subscriber& subscriber : _Subscribers) {
        if (!event.AccountId || event.AccountId == subscriber.AccountId) {
            // The blank line ends an event in the stream's format: "gift" with "{}" gives "event:
            // gift", "data: {}" and an empty line. `Data` must hold no line break, since only its
            // first line gets the "data:" prefix.
            subscriber.Stream->Push("event: " + event.Name + "\ndata: " + event.Data + "\n\n");
        }
    }
}

} // namespace Server
