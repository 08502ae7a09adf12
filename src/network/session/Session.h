#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "network/errors/ErrorResult.h"
#include "network/session/InitializingProcess.h"
#include "network/session/RequestLocks.h"
#include "network/session/SessionSignals.h"

namespace Vantreel {

class HalClient;
class Request;
struct ResponseTarget;
class ServerSentEventHandler;

/// The game's link to its server: whether it is online and started up, the server's clock, and the gate through which
/// every `Request` passes with its lock.
class Session final : public SceneBehaviour {
    REFLECTED(Session, SceneBehaviour);

public:
    /// Set once valid game data is in use; only then do requests carry its version.
    static inline bool CheckGameDataVersion = false;
    /// Of the global wait.
    static inline float TimeOutInSeconds = 600;

    /// Creates the session when there is none.
    static Session& Instance();
    static bool IsInstantiated();
    static bool IsInstantiatedAndOnline() { return IsInstantiated() && Instance().IsOnline(); }

    /// The server's clock once signed in, and the device's UTC time until then. Safe on any thread.
    static DateTime ServerTime();

    /// Sets the global wait, which loading sequences poll: it lasts while `waitFunc` is true.
    static void WaitOn(Callback<bool()> waitFunc, std::string tag);
    static void WaitReset();
    /// The end of an application pause restarts the wait's time-out.
    static bool NeedsWaiting();
    /// Keeps the loading screen up while the wait lasts; an empty handle when there is nothing to wait for.
    static RoutineHandle WaitForSession();

    std::string ServerVersion;
    std::string ServerInstance;
    /// For remote notifications.
    std::string PushToken;
    /// Where failures of requests sent with the default error handler go, once the start-up is over.
    ErrorCallback<> ConnectionErrorHandler;
    /// What must still be sent when the application quits.
    Delegate<void()> OnApplicationQuitCallback;

    /// Goes online, signs in (anew, if it had before) and runs the start-up sequence. `onSuccess` runs just before
    /// `IsInitialized` turns true.
    void Initialize(Callback<void()> onSuccess, ErrorCallback<> onError);
    void Disconnect();
    /// Deletes the stored login.
    void ResetAuthentication();

    bool IsOnline() const { return _IsOnline; }
    bool IsInitializing() const { return _IsInitializing; }
    bool IsInitialized() const { return _IsOnline && !_IsInitializing; }
    /// `None` unless the start-up is running.
    InitializingProcess::EInitState InitState() const;
    bool IsAppQuitting() const;
    bool IsDebugActive() const;
    /// The server time at which the last request was handed to the client.
    DateTime LastRequest() const { return _LastRequest; }

    /// See `Request::Send`.
    Shared<RestResponse<>> SendRequest(const Request& request, const ResponseTarget& target, bool defaultErrorHandler);

    // These release a lock that has expired.
    bool IsRequestBusy(const Request& request);
    bool IsBusy(const LockData& lock);
    bool IsEndpointBusy(const std::string& key) { return IsBusy({LockData::EType::Endpoint, key}); }
    bool IsSubResourceBusy(const std::string& key) { return IsBusy({LockData::EType::Entity, key}); }
    bool IsIdentifierBusy(const std::string& key) { return IsBusy({LockData::EType::Identifier, key}); }

private:
    /// A lock together with the proof that it is this request's.
    struct HeldLock {
        LockData Lock;
        RequestLocks::Ticket Ticket;
    };

    static void OnApplicationRestart();
    void WhenCreated() override;
    void WhenQuitting() override;
    void WhenDestroyed() override;

    void Connect(Callback<void()> onSuccess, ErrorCallback<> onError);
    void OnConnected(const Callback<void()>& onSuccess);
    void OnConnectFailed(const ErrorCallback<>& onError, const Shared<ErrorResponse>& error);
    void EndInitializing(bool succeeded);
    void CloseEventStream();
    bool PrepareForQuit();
    Routine KeepLoadingWhileWaiting();

    void RefuseOrEnqueue(const Request& request, const ResponseTarget& target, bool defaultErrorHandler);
    std::optional<HeldLock> LockRequest(const Request& request);
    void FinishRequest(const std::optional<HeldLock>& held);
    void ErrorHandler(const Shared<ErrorResponse>& error) const;

    static inline std::string _WaitTag;
    static inline Callback<bool()> _WaitFunction;
    /// On the device's local clock, as is `_LastPauseEnded`.
    static inline DateTime _WaitEndTime;
    /// The end of the last application pause that the wait has taken note of.
    static inline DateTime _LastPauseEnded;
    /// Whether the session has a client, for `ServerTime` on other threads.
    static inline std::atomic<bool> _HasClient = false;

    bool _IsOnline = false;
    bool _IsInitializing = false;
    Ref<HalClient> _HalClient;
    Shared<InitializingProcess> _InitializingProcess;
    Shared<ServerSentEventHandler> _ServerSentEventHandler;

    RequestLocks _Locks;
    TimeSpan _RequestLockLifetime;
    Shared<ErrorResponse> _RequestBusyError;
    DateTime _LastRequest;
};

} // namespace Vantreel
