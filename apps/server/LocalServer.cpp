#include "server/LocalServer.h"

#include "engine/time/Clock.h"
#include "server/Listener.h"

namespace Server {
namespace {

/// How often a silent event stream looks whether its client is still there.
constexpr std::chrono::milliseconds StreamCheckInterval{500};

} // namespace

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
    const std::scoped_lock lock(_Mutex);
    _IsStopping = false;
    const Json lastPort = _Backend.Value("port");
    _Listener = std::make_unique<Listener>(
        _Options.Port == 0 && lastPort.IsInteger() ? lastPort.AsInt() : _Options.Port,
        [this](const Request& request, int clientPort) { return Serve(request, clientPort); },
        [this] { return Now(); });
    _Port = _Listener->Port();
    _Backend.SetValue("port", _Listener->Port());
}

void LocalServer::Stop() {
    {
        const std::scoped_lock lock(_Mutex);
        _IsStopping = true;
    }
    _Changed.notify_all();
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

void LocalServer::EditState(const std::function<void(Json&)>& edit) {
    const std::scoped_lock lock(_Mutex);
    _Backend.Edit(edit);
}

void LocalServer::EditDesign(const std::function<void(Json&)>& edit) {
    const std::scoped_lock lock(_Mutex);
    edit(_Backend.DesignData());
}

void LocalServer::AddRoutes(const std::function<void(Routes&)>& add) {
    const std::scoped_lock lock(_Mutex);
    add(_Backend.RouteTable());
}

void LocalServer::Push(const PushedEvent& event) {
    const std::scoped_lock lock(_Mutex);
    Publish(event);
}

void LocalServer::CloseEventStreams() {
    const std::scoped_lock lock(_Mutex);
    for (const auto& weak : std::exchange(_Subscribers, {})) {
        if (const auto subscriber = weak.lock()) {
            subscriber->IsClosed = true;
        }
    }
    _Changed.notify_all();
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
    ++_ResumeCount;
    _Changed.notify_all();
}

std::vector<Request> LocalServer::Received(std::string_view path) const {
    const std::scoped_lock lock(_Mutex);
    std::vector<Request> requests;
    std::ranges::copy_if(_Journal, std::back_inserter(requests),
                         [&](const Request& request) { return request.Path.starts_with(path); });
    return requests;
}

Delivery LocalServer::Serve(const Request& request, int clientPort) {
    std::unique_lock lock(_Mutex);
    if (_Options.KeepsJournal) {
        _Journal.push_back(request);
    }

    const Script script = TakeScript(request);
    if (script.Fault == EFault::Stall) {
        Stall(lock, clientPort);
    }
    if (_IsStopping) {
        return {.Answer = Reply::Bytes({}), .IsCutShort = true};
    }

    const bool isCutShort = script.Fault == EFault::Drop;
    if (script.Status) {
        return {ScriptedReply(script, request), isCutShort};
    }
    Backend::Outcome outcome = _Backend.Handle(request, Now(), Url());
    for (const PushedEvent& event : outcome.Events) {
        Publish(event);
    }
    if (script.Body) {
        outcome.Answer.Body = *script.Body;
    }
    if (outcome.Answer.IsEventStream && !isCutShort) {
        return Subscribe(std::move(outcome));
    }
    return {std::move(outcome.Answer), isCutShort};
}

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

void LocalServer::Stall(std::unique_lock<std::mutex>& lock, int clientPort) {
    if (_Options.OnStall) {
        _Options.OnStall(clientPort);
    }
    _Changed.wait(lock, [this, before = _ResumeCount] { return _IsStopping || _ResumeCount != before; });
}

Delivery LocalServer::Subscribe(Backend::Outcome outcome) {
    const auto subscriber = std::make_shared<Subscriber>(outcome.AccountId);
    std::erase_if(_Subscribers, [](const auto& known) { return known.expired(); });
    _Subscribers.push_back(subscriber);
    return {.Answer = std::move(outcome.Answer), .NextChunk = [this, subscriber] { return NextChunk(*subscriber); }};
}

std::optional<std::string> LocalServer::NextChunk(Subscriber& subscriber) {
    std::unique_lock lock(_Mutex);
    const auto isOver = [&] { return subscriber.IsClosed || _IsStopping; };
    _Changed.wait_for(lock, StreamCheckInterval, [&] { return isOver() || !subscriber.Unsent.empty(); });
    if (isOver() && subscriber.Unsent.empty()) {
        return std::nullopt;
    }
    return std::exchange(subscriber.Unsent, {});
}

void LocalServer::Publish(const PushedEvent& event) {
    for (const auto& weak : _Subscribers) {
        const auto subscriber = weak.lock();
        if (subscriber && (!event.AccountId || event.AccountId == subscriber->AccountId)) {
            subscriber->Unsent += "event: " + event.Name + "\ndata: " + event.Data + "\n\n";
        }
    }
    _Changed.notify_all();
}

} // namespace Server
