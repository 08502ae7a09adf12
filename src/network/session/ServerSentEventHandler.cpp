/*
 * Listens to the server's event stream, passes known messages on as signals and reopens the stream
 * when it closes. The constructor prepares the request, sets the callbacks and opens the stream.
 * `_Reconnects` links the two paths: a message resets it, while retries and closes raise it and so
 * lengthen the wait. After `Kill` no reopening takes place, not even one already waiting.
 */
#include "network/session/ServerSentEventHandler.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "network/auth/AuthenticationHandler.h"
#include "network/rest/RetryHandler.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

constexpr float SecondRetryWaitTimerInSec = 5;
/// The longest wait before a reopening, however often the stream has closed.
constexpr float MaxRetryWaitTimerInSec = 60;
constexpr float MillisecondsPerSecond = 1000;

template <class Event>
void FireFrom(const EventStream::Message& message) {
    std::optional<Event> event;
    try {
        // Read as an optional, so the JSON text "null" gives no event and fires nothing.
        event = JsonBinding::Read<std::optional<Event>>(Json::Parse(message.Data));
    } catch (const JsonError& error) {
        Dbg::Error("Ignored the malformed server event {0}: {1}", message.Event, error);
    }
    // Fired outside the `try`, so that a `JsonError` from a listener is not logged as a malformed
    // message.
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
    _Sse.OnMessage = [this](const EventStream::Message& message) {
        // A message shows that the stream works, so the next break is again answered at once.
        _Reconnects = 0;
        OnEventSourceMessage(message);
    };
    // A stream that breaks again and again is not asked for at once each time: past the first, the close waits.
    _Sse.OnRetry = [this] { return _Reconnects++ == 0; };
    _Sse.OnClosed = [this] { OnClosed(); };
    _Sse.Open();
}

void ServerSentEventHandler::Kill() {
    // Set before closing, because `OnClosed` would otherwise take this for a break and reopen the
    // stream.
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
    // The first break since a message sees 0 and reopens at once. The next passes 1 to the
    // backoff, with 5000 ms as base and 60000 ms as limit. A retry granted by `OnRetry` has
    // already used up the 0.
    const int reconnect = _Reconnects++;
    if (reconnect == 0) {
        _Sse.Open();
        return;
    }
    const int waitInMs = ExponentialJitterBackoff::GetOffset(
        reconnect, static_cast<int>(SecondRetryWaitTimerInSec * MillisecondsPerSecond),
        static_cast<int>(MaxRetryWaitTimerInSec * MillisecondsPerSecond));
    Session::Instance().StartRoutine(DelayedReconnect(static_cast<float>(waitInMs) / MillisecondsPerSecond));
}

Routine ServerSentEventHandler::DelayedReconnect(float seconds) {
    co_yield Seconds(seconds);
    // `Kill` may have come during the wait, so the flag is tested again.
    if (!_WasKilled) {
        _Sse.Open();
    }
}

} // namespace Vantreel
