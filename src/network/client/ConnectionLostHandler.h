#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "network/rest/RestCallbacks.h"
#include "network/rest/UniqueQueue.h"

namespace Vantreel {

struct RestCall;

/// Decides when the server counts as unreachable and holds the requests that failed for that reason.
///
/// The first lost request is offered to the player for a retry or, in a fight, retried for a while without asking.
/// Later ones wait and go out again as soon as any answer succeeds. A request that it will not resend fails through its
/// own error callback, so no caller is left waiting.
class ConnectionLostHandler final : public SceneBehaviour {
    REFLECTED(ConnectionLostHandler, SceneBehaviour);

public:
    /// The first request since the connection was last good is lost.
    struct ConnectionLostSignal {
        /// Resends it. `onFinish` runs after the request's own callback, once it has an outcome.
        Callback<void(Callback<void()> onFinish)> Retry;
        Callback<void()> Restart;
        Shared<Vantreel::ErrorResponse> ErrorResponse;
    };

    struct ConnectionRestoredSignal {};

    /// The most retries through the signal, and the attempt budget of the first lost request.
    static constexpr int MaxRetryAttamptsToReconnect = 99;

    static ConnectionLostHandler& Instance();
    static bool IsInstantiated();

    void Initialize();
    /// Ends a loss without resending; the requests that are held fail.
    void Reset();

    bool IsConnectionLost() const { return _IsConnectionLost; }
    bool IsRetryAllowed() const;

    /// Hears of every success and failure. True when it has taken a failure over, and the caller must leave it alone.
    bool UpdateStatus(const Shared<RestCall>& call);
    /// Stands in for the client's own retry while a loss lasts. False when the answer shows that the server is there.
    bool OnRetry(const Shared<RestCall>& call);

    static bool IsConnectionLostError(const RestResponse<>& response);
    static bool IsLoadbalancerError(const RestResponse<>& response);
    static bool IsServiceUnavailable(const RestResponse<>& response);
    static bool IsRequestProcessing(const RestResponse<>& response);
    static bool HasRequestNetworkException(const RestResponse<>& response);

private:
    void WhenUpdated() override;

    void Hold(const Shared<RestCall>& call);
    void HoldFirstOrAbandon(const Shared<RestCall>& call);
    void FireConnectionLost(const Shared<RestCall>& call);
    void Retry(const Shared<RestCall>& call, const Callback<void()>& onFinish);
    void OnConnectionLost(const ConnectionLostSignal& data);
    void ConnectionRestored();
    bool RetriesWithoutAsking() const;

    static void ShowRequestNotFinished();

    bool _IsConnectionLost = false;
    int _RetryAttempts = 0;
    /// Real time since the first request of this loss was held.
    float _TimeSinceTimeOutInSec = 0;
    /// The paths of `_FirstLostCall` and of the calls in `_RetryActionQueue`.
    UniqueQueue<std::string> _RetryResponseQueue;
    Shared<RestCall> _FirstLostCall;
    std::vector<Shared<RestCall>> _RetryActionQueue;
};

} // namespace Vantreel
