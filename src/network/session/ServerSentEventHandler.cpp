#include "network/session/ServerSentEventHandler.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "network/auth/AuthenticationHandler.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

constexpr float SecondRetryWaitTimerInSec = 5;

template <class Event>
void FireFrom(const EventStream::Message& message) {
    std::optional<Event> event;
    try {
        event = JsonBinding::Read<std::optional<Event>>(Json::Parse(message.Data));
    } catch (const JsonError& error) {
        Dbg::Error("Ignored the malformed server event {0}: {1}", message.Event, error);
    }
    if (event) {
        Signal<>::Fire(*event);
    }
}

} // namespace

JSON_MEMBERS(ServerIslandUpdateEvent, json) {
    json.MEMBER(Version, "version");
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(ServerPlayerUpdateEvent, json) {
    json.MEMBER(Version, "version");
    json.MEMBER(PlayerProfileId, "playerProfileId");
}

ServerSentEventHandler::ServerSentEventHandler(std::string_view baseUrl, std::string_view resourcePath,
                                               const AuthenticationHandler& authentication)
    : _Sse(Uri(std::string(baseUrl).append(resourcePath))) {
    authentication.PrepareRequest(_Sse.Request());
    _Sse.OnOpened = [this] { _IsFirstRetry = true; };
    _Sse.OnMessage = &OnEventSourceMessage;
    _Sse.OnRetry = [this] {
        _IsFirstRetry = false;
        return true;
    };
    _Sse.OnClosed = [this] { OnClosed(); };
    _Sse.Open();
}

void ServerSentEventHandler::Kill() {
    _WasKilled = true;
    _Sse.Close();
}

void ServerSentEventHandler::OnEventSourceMessage(const EventStream::Message& message) {
    if (Strings::EqualsIgnoreCase(message.Event, "IslandUpdatedEvent")) {
        FireFrom<ServerIslandUpdateEvent>(message);
    } else if (Strings::EqualsIgnoreCase(message.Event, "PlayerProfileUpdatedEvent")) {
        FireFrom<ServerPlayerUpdateEvent>(message);
    }
}

void ServerSentEventHandler::OnClosed() {
    if (_WasKilled) {
        return;
    }
    if (std::exchange(_IsFirstRetry, false)) {
        _Sse.Open();
    } else {
        Session::Instance().StartRoutine(DelayedReconnect());
    }
}

Routine ServerSentEventHandler::DelayedReconnect() {
    co_yield Seconds(SecondRetryWaitTimerInSec);
    if (!_WasKilled) {
        _Sse.Open();
    }
}

} // namespace Vantreel
