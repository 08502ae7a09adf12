/*
 * Ties the client, the start-up sequence and the event stream to one global session and keeps
 * track of whether it is online. `Initialize` readies the client and `Connect` starts an
 * `InitializingProcess`, whose end comes back through `OnConnected` or `OnConnectFailed`.
 * `Disconnect` undoes this without a report to the caller. Separately, `WaitOn` registers one
 * condition that loading waits for, which `NeedsWaiting` checks until it is met or times out.
 */
#include "network/session/Session.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/device/PhoneServices.h"
#include "engine/http/HttpClient.h"
#include "engine/time/Clock.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"
#include "network/client/HalClient.h"
#include "network/session/ServerSentEventHandler.h"

namespace Vantreel {
namespace {

constexpr std::string_view EventStreamPath = "/playerProfiles/registerForServerSentEvents/";

/// A lock outlasts the first send and every retry running into its time-out, by a second.
TimeSpan LockLifetime(int maxRetryAttempts) {
    constexpr double marginInMs = 1000;
    // With 2 retries and a time-out of 10000 ms this gives (2 + 1) * 10000 + 1000 = 31000 ms.
    return TimeSpan::FromMilliseconds((maxRetryAttempts + 1.0) * HalClient::TimeOutInMs + marginInMs);
}

// Built on the device for a request refused because of its lock; the server never sees that
// request.
Shared<ErrorResponse> MakeBusyError() {
    const auto error = MakeShared<ErrorResponse>();
    error->StatusCode = HttpStatus::BadRequest;
    error->ErrorCode = ToInt(BackendErrorCode::RequestBusy);
    error->ErrorName = "Busy Request";
    return error;
}

} // namespace

REFLECT(Session, type) {}
GLOBAL(Session);
HOOK(ApplicationRestart, Session::OnApplicationRestart);

Session& Session::Instance() {
    return *Globals<Session>::Instance();
}

bool Session::IsInstantiated() {
    return Globals<Session>::IsInstantiated();
}

DateTime Session::ServerTime() {
    // The device's clock serves until there is a client, and again after the session is destroyed.
    return _HasClient ? HalClient::BestKnownTime() : Clock::UtcNow();
}

void Session::WhenCreated() {
    SetName("zzz_Session");
}

void Session::WhenQuitting() {
    if (_HalClient) {
        _HalClient->IsAppQuitting = true;
    }
}

void Session::WhenDestroyed() {
    _HasClient = false;
    CloseEventStream();
}

void Session::OnApplicationRestart() {
    if (IsInstantiated()) {
        // Disconnecting first stops a running start-up while the object it reports to still
        // exists.
        Instance().Disconnect();
        DestroyImmediate(Instance());
    }
}

InitializingProcess::EInitState Session::InitState() const {
    return _InitializingProcess ? _InitializingProcess->InitState() : InitializingProcess::EInitState::None;
}

bool Session::IsAppQuitting() const {
    return _HalClient && _HalClient->IsAppQuitting;
}

bool Session::IsDebugActive() const {
    return _HalClient && _HalClient->IsDebugActive();
}

void Session::ResetAuthentication() {
    if (_HalClient) {
        _HalClient->ResetAuthentication();
    }
}

void Session::Initialize(Callback<void()> onSuccess, ErrorCallback<> onError) {
    _IsInitializing = true;
    _RequestBusyError = MakeBusyError();
    NetworkUtils::LogEnabled = CommandLine::GetBool("-NetworkLogVerbose", false);
    if (_InitializingProcess) {
        // The earlier sequence ends without a report, so the callbacks of the previous
        // `Initialize` do not run.
        _InitializingProcess->Stop();
    }

    // A repeated start-up keeps its client and only initializes it anew.
    if (_HalClient) {
        _HalClient->Init();
    } else {
        _HalClient = HalClient::Instance();
        _HasClient = true;
    }
    // Needs the client, whose number of retries decides how long a lock has to last.
    _RequestLockLifetime = LockLifetime(_HalClient->MaxRetryAttempts());
    _HalClient->SetBeforeApplicationQuit({this, &Session::PrepareForQuit});
    Connect(std::move(onSuccess), std::move(onError));
}

void Session::Connect(Callback<void()> onSuccess, ErrorCallback<> onError) {
    // Must be set before the sequence starts: an offline session sends nothing, and the first
    // `Require` would fail for want of a handle.
    _IsOnline = true;
    _InitializingProcess = MakeShared<InitializingProcess>(_HalClient, this);
    _InitializingProcess->Connect(Bind(this, &Session::OnConnected, std::move(onSuccess)),
                                  Bind(this, &Session::OnConnectFailed, std::move(onError)));
}

void Session::OnConnected(const Callback<void()>& onSuccess) {
    _IsOnline = true;
    if (GlobalFeatureToggleConfig::Instance()->FeatureToggleUseServerSentEvents) {
        // A stream left from an earlier connect is closed first, or it would go on reopening
        // itself beside the new one.
        CloseEventStream();
        _ServerSentEventHandler = MakeShared<ServerSentEventHandler>(NetworkUtils::ServerUrl(), EventStreamPath,
                                                                     *_HalClient->Authenticator());
    }
    // The caller's callback runs while `_IsInitializing` is still true; listeners of the signal
    // come after it and find the start-up ended.
    Guarded("End of the session's start-up", this, onSuccess);
    EndInitializing(true);
    Signal<>::Fire(SessionIsInitializedSignal{});
}

void Session::OnConnectFailed(const ErrorCallback<>& onError, const Shared<ErrorResponse>& error) {
    // Set before the callback, which therefore already sees the session offline.
    _IsOnline = false;
    Guarded("Failure of the session's start-up", this, [&] { onError(ErrorResult<BackendErrorCode>(error)); });
    EndInitializing(false);
}

void Session::EndInitializing(bool succeeded) {
    _IsInitializing = false;
    // From here on `InitState` gives `None`, after a success too, and no longer `Done`.
    _InitializingProcess = nullptr;
    CrashReporter::Instance().LogLogin("AuthenticationHandler", succeeded);
}

void Session::Disconnect() {
    _IsOnline = false;
    _IsInitializing = false;
    // A sequence that ran on would report its end and so bring the session back online.
    if (const auto process = std::exchange(_InitializingProcess, nullptr)) {
        process->Stop();
    }
    CloseEventStream();
}

void Session::CloseEventStream() {
    // The member is emptied before `Kill`, so a repeated call finds nothing to close.
    if (const auto handler = std::exchange(_ServerSentEventHandler, nullptr)) {
        handler->Kill();
    }
}

bool Session::PrepareForQuit() {
    CloseEventStream();
    if (!OnApplicationQuitCallback) {
        return true;
    }
    // Removed before the callback runs, so that a quit started from there does not meet this hook
    // again.
    HttpClient::SetBeforeQuit(nullptr);
    Guarded("Quit callback of the session", this, OnApplicationQuitCallback);
    // No answer will move the queue any more.
    _HalClient->ProcessAllQueuedEvents();
    return false;
}

// There is one slot: a second call replaces the condition, tag and deadline of the first.
void Session::WaitOn(Callback<bool()> waitFunc, std::string tag) {
    _WaitTag = std::move(tag);
    _WaitFunction = std::move(waitFunc);
    _WaitEndTime = Clock::Now().AddSeconds(TimeOutInSeconds);
}

void Session::WaitReset() {
    _WaitTag.clear();
    _WaitEndTime = {};
    _WaitFunction = nullptr;
}

// True while the condition still holds the loading up. Once it is met or out of time, the slot is
// cleared and later calls give false.
bool Session::NeedsWaiting() {
    if (!_WaitFunction) {
        return false;
    }
    // A pause that has ended since the last check restarts the full time-out, so time spent in the
    // background does not use it up.
    if (ApplicationMain::LastPauseEnded() != _LastPauseEnded) {
        _WaitEndTime = Clock::Now().AddSeconds(TimeOutInSeconds);
        _LastPauseEnded = ApplicationMain::LastPauseEnded();
    }

    // The deadline goes first: past it the condition is not asked again, and the loading goes on
    // as if it were met.
    if (_WaitEndTime < Clock::Now()) {
        Dbg::Error("\"{0}\" Waiting Timed out.", _WaitTag);
    } else if (_WaitFunction()) {
        return true;
    }
    WaitReset();
    return false;
}

// Gives an empty handle when there is nothing to wait for, and starts no routine then.
RoutineHandle Session::WaitForSession() {
    return NeedsWaiting() ? Instance().StartRoutine(Instance().KeepLoadingWhileWaiting()) : nullptr;
}

Routine Session::KeepLoadingWhileWaiting() {
    // Asked anew each frame, with the loading prolonged each time until the condition is met or
    // times out.
    while (NeedsWaiting()) {
        ApplicationMain::KeepLoadingFor(1);
        co_yield NextFrame;
    }
}

} // namespace Vantreel
