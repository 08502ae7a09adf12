#pragma once

#include "engine/http/EventStream.h"
#include "engine/routines/Routine.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class AuthenticationHandler;

/// Keeps the server's event stream open and turns its notices into `ServerIslandUpdateEvent` and
/// `ServerPlayerUpdateEvent` signals.
class ServerSentEventHandler final : public std::enable_shared_from_this<ServerSentEventHandler> {
public:
    /// Opens the stream at once.
    ServerSentEventHandler(std::string_view baseUrl, std::string_view resourcePath,
                           const AuthenticationHandler& authentication);

    /// Closes the stream for good.
    void Kill();

    /// Fires the signal of a message that names a known event. A malformed one is logged and dropped.
    static void OnEventSourceMessage(const EventStream::Message& message);

private:
    void OnClosed();
    Routine DelayedReconnect(float seconds);

    EventStream _Sse;
    bool _WasKilled = false;
    /// Closes and retries since a stream last delivered an event. Only the first of them is answered at once; each
    /// later one waits longer, so that a server which ends every stream at once is not asked again and again.
    int _Reconnects = 0;
};

} // namespace Vantreel
