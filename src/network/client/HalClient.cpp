/*
 * Signs in to the game server and sends ordinary requests through a queue with a single slot.
 * `Init` clears what an earlier sign-in left behind and starts a new one, whose end arrives as a
 * signal and settles `_State`. `SendTo` builds a request, records its call in `_OpenCalls` and
 * sends it, or lets it wait in `_RequestQueue` behind `_CurrentPendingRequest`; it does not itself
 * wait for the sign-in. A completed request goes to `OnRequestCompleted`, and
 * `ProcessNextQueuedRequest` moves the queue on. Time offset and account id are also published in
 * statics, which other threads can read without touching the client.
 */
#include "network/client/HalClient.h"

#include "app/AssetUpdater.h"
#include "app/DoOnMainThread.h"
#include "engine/http/HttpClient.h"
#include "engine/text/Guid.h"
#include "engine/time/Clock.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "network/client/ConnectionLostHandler.h"
#include "network/client/NetworkTracker.h"
#include "network/client/ResponseWorker.h"
#include "network/client/RestCall.h"
#include "network/client/UriBuilder.h"
#include "network/rest/RetryHandler.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

// Guards `SignedInAccount`, which the sign-in writes and `SignedInAccountId` may read on another
// thread. The reader copies the text while it holds the lock.
std::mutex SignedInAccountMutex;
std::string SignedInAccount;

void PublishSignedInAccount(std::string accountId) {
    const std::scoped_lock lock(SignedInAccountMutex);
    SignedInAccount = std::move(accountId);
}

using SucceededSignal = AuthenticationHandler::AuthenticationSuccededSignal;
using FailedSignal = AuthenticationHandler::AuthenticationFailedSignal;

constexpr TimeSpan MaxConnectionIdleTime{0, 0, 30};

// The version header goes out only when the caller wants the check, the session has it switched on
// and the revision is at least 1. At revision 0 it is left out, not sent as 0.
void AddStandardHeaders(HttpRequest& request, bool checkBalancingVersion) {
    if (checkBalancingVersion && Session::CheckGameDataVersion && AssetUpdater::GameDataPerforceRevision >= 1) {
        request.Headers.Set("X-GameData-Version", ToText(AssetUpdater::GameDataPerforceRevision));
    }
    // A resend keeps both: the server tells a repeat by its id.
    request.Headers.Add(TimeSynchronizer::TimeFieldInHeaderName, Clock::UtcNow().ToString("R"));
    request.Headers.Add("X-Request-Id", Guid::New());

    // Only fills a gap: a `Content-Length` that is already there stays, and a request without one
    // states 0.
    request.BeforeHeaders.push_back([](HttpRequest& leaving) {
        if (!leaving.Headers.Contains("Content-Length")) {
            leaving.Headers.Add("Content-Length", "0");
        }
    });
}

} // namespace

RESET_STATIC(ApplicationRestart, HalClient::Destroy);

// `_Instance` is set before `Init` runs, since `PublishServerTime` compares against it and would
// otherwise publish nothing.
HalClient& HalClient::Instance() {
    if (!_Instance) {
        _Instance = MakeShared<HalClient>();
        _Instance->Init();
    }
    return *_Instance;
}

// Empties `_Instance` first, so a second call finds nothing to do, while the local share keeps the
// object alive through the teardown. The worker stops before the authentication handler goes. With
// the offset back at zero, `BestKnownTime` gives the device's time again.
void HalClient::Destroy() {
    if (const auto client = std::exchange(_Instance, nullptr)) {
        client->_ResponseWorker->Stop();
        client->_AuthenticationHandler.reset();
        client->MarkDestroyed();
        _PublishedTimeOffset = TimeSpan::Zero();
    }
}

HalClient::HalClient() : _ResponseWorker(std::make_unique<ResponseWorker>()) {
    DoOnMainThread::Instance().Initialize();
}

HalClient::~HalClient() = default;

void HalClient::Init() {
    if (!NetworkUtils::Protocol()) {
        ProbeProtocol();
    }
    HttpClient::ClearCookies();
    SetRequestTimeOut(TimeOutInMs);
    HttpClient::Settings().MinimizeTcpLatency = true;
    HttpClient::Settings().MaxConnectionIdleTime = MaxConnectionIdleTime;

    _BaseUri.emplace(NetworkUtils::ServerUrl());
    _TimeSynchronizer = {};
    // Until the new sign-in succeeds, readers on other threads get an empty account id, not the
    // former one.
    PublishSignedInAccount({});
    PublishServerTime();
    _AuthenticationHandler = std::make_unique<AuthenticationHandler>(*this);
    ConnectionLostHandler::Instance().Initialize();
    _IsDebugActive = CommandLine::GetBool("-NetworkDebugActive", false);

    _AuthenticationError = nullptr;
    _State = EState::Busy;
    // Removing first keeps a second `Init` during a running sign-in from registering the listeners
    // twice. They must be in place, and `_State` busy, before `Authenticate`, or a result that
    // came at once would be missed or overwritten.
    StopListeningToAuthentication();
    Signal<FailedSignal>::Event += DontUnregisterOnLoad(this, &HalClient::OnAuthenticationFailed);
    Signal<SucceededSignal>::Event += DontUnregisterOnLoad(this, &HalClient::OnAuthenticationSucceded);
    _AuthenticationHandler->Authenticate();
}

// Falling back to "http" would hand password and token to anyone who can block one request. So the protocol is "https"
// whatever the probe finds, and nothing needs to wait for it. What it finds is logged in every build, since it is all
// that tells whoever runs the server what to change.
void HalClient::ProbeProtocol() {
    NetworkUtils::SetProtocol("https");
    const auto probe = MakeShared<HttpRequest>(Uri(NetworkUtils::ServerUrl() + "/version"));
    probe->Timeout = TimeSpan::FromMilliseconds(ConnectTimeOutInMs);
    probe->Completed.push_back([](HttpRequest& ended) {
        if (!ended.Response() || ended.Response()->StatusCode != HttpStatus::Ok) {
            Dbg::ReleaseWarning(
                "{0} does not answer over https. A server without it needs an address that begins with http://.",
                ended.Address().Host());
        }
    });
    probe->Send();
}

// The order matters: `PublishServerTime` sends out zero while `_IsInitialized` is false, and
// `AccountId` is empty unless `_State` is already `Succeeded`.
void HalClient::OnAuthenticationSucceded(const SucceededSignal&) {
    StopListeningToAuthentication();
    _IsInitialized = true;
    _AuthenticationError = nullptr;
    _State = EState::Succeeded;
    PublishServerTime();
    PublishSignedInAccount(AccountId());
}

// Keeps the error for `WaitForAuthentication` to pass on. `_IsInitialized` is cleared before
// publishing, so that the offset goes back to zero.
void HalClient::OnAuthenticationFailed(const FailedSignal& signal) {
    StopListeningToAuthentication();
    _AuthenticationError = signal.ErrorResp;
    _IsInitialized = false;
    _State = EState::Failed;
    PublishServerTime();
}

// Either outcome removes both listeners, so a later signal leaves `_State` alone until `Init`
// registers them again.
void HalClient::StopListeningToAuthentication() {
    Signal<FailedSignal>::Event -= {this, &HalClient::OnAuthenticationFailed};
    Signal<SucceededSignal>::Event -= {this, &HalClient::OnAuthenticationSucceded};
}

bool HalClient::IsAuthenticated() const {
    return _AuthenticationHandler && _AuthenticationHandler->AuthenticationInfo().IsAuthenticated();
}

std::string HalClient::SignedInAccountId() {
    const std::scoped_lock lock(SignedInAccountMutex);
    return SignedInAccount;
}

std::string HalClient::AccountId() const {
    const bool isKnown = _State == EState::Succeeded && _AuthenticationHandler;
    return isKnown ? _AuthenticationHandler->AuthenticationInfo().AccountId : "";
}

void HalClient::ResetAuthentication() {
    if (_AuthenticationHandler) {
        _AuthenticationHandler->ResetAuthentication();
    }
}

// Looks at `_State` once a frame. If `Init` starts over meanwhile, the state is busy again and the
// wait lasts until the newer sign-in ends.
Routine HalClient::WaitForAuthentication(Callback<void()> onSuccess, ErrorResponseCallback onError) {
    while (_State == EState::None || _State == EState::Busy) {
        co_yield NextFrame;
    }
    if (_State == EState::Succeeded) {
        onSuccess();
    } else {
        onError(_AuthenticationError);
    }
}

DateTime HalClient::ServerTime() const {
    return Clock::UtcNow() + _TimeSynchronizer.ServerTimeOffset();
}

// With the device at 12:00:00 and a published offset of 5 seconds this gives 12:00:05. It reads
// the atomic copy, so it needs no client.
DateTime HalClient::BestKnownTime() {
    return Clock::UtcNow() + _PublishedTimeOffset.load();
}

// A client that `Destroy` has taken out of `_Instance` may still finish handling an answer whose
// callback destroyed it. The comparison keeps it from overwriting the zero that `Destroy`
// published.
void HalClient::PublishServerTime() const {
    if (this == _Instance.Get()) {
        _PublishedTimeOffset = _IsInitialized ? _TimeSynchronizer.ServerTimeOffset() : TimeSpan::Zero();
    }
}

// The settings belong to `HttpClient`, not to this object. The default of 10,000 ms gives 10
// seconds for both, and the connect value is also the pause before a delayed retry.
void HalClient::SetRequestTimeOut(int requestTimeOutInMs) {
    HttpClient::Settings().ConnectTimeout = TimeSpan::FromMilliseconds(requestTimeOutInMs);
    HttpClient::Settings().RequestTimeout = TimeSpan::FromMilliseconds(requestTimeOutInMs);
}

float HalClient::GetConnectionTimeOutInSec() const {
    return static_cast<float>(HttpClient::Settings().ConnectTimeout.TotalSeconds());
}

float HalClient::GetRequestTimeOutInSec() const {
    return static_cast<float>(HttpClient::Settings().RequestTimeout.TotalSeconds());
}

// The client is held by a `Ref`, so it may be gone when the application quits; then only the given
// function runs. Without a function the result is true.
void HalClient::SetBeforeApplicationQuit(Callback<bool()> onBeforeApplicationQuit) {
    HttpClient::SetBeforeQuit([client = Ref(this), onBeforeApplicationQuit] {
        if (client) {
            client->_ResponseWorker->Stop();
            client->ProcessAllQueuedEvents();
        }
        return !onBeforeApplicationQuit || onBeforeApplicationQuit();
    });
}

Shared<RestResponse<>> HalClient::Send(EHttpMethod method, const std::string& resourcePath,
                                       ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                                       const JsonBody& jsonBody, const RequestParameters& parameters,
                                       bool checkBalancingVersion) {
    return SendTo(ResponseTarget::For<Resource>(std::move(onSuccess), std::move(onError)), method, BaseUri(),
                  resourcePath, jsonBody, parameters, checkBalancingVersion);
}

Shared<RestResponse<>> HalClient::SendTo(const ResponseTarget& target, EHttpMethod method, const Uri& baseUri,
                                         const std::string& resourcePath, const JsonBody& jsonBody,
                                         const RequestParameters& parameters, bool checkBalancingVersion) {
    const auto request = MakeShared<HttpRequest>(BuildUri(baseUri, resourcePath, parameters), method);
    request->Tag = RetryHandler(_MaxRetryAttempts);
    if (jsonBody) {
        request->Headers.Set("Content-Type", "application/json; charset=UTF-8");
        request->Body = jsonBody.ToString();
    }
    AddStandardHeaders(*request, checkBalancingVersion);
    NetworkTracker::Track(request, resourcePath);

    // The completion hook holds the call weakly, because a strong share would close a circle from
    // request to hook to call to response and back to the request. So the call must be in
    // `_OpenCalls` before it is sent, or nothing would keep it alive until its answer.
    const auto call = MakeShared<RestCall>(target.CreateHandle(request), target.OnSuccess, target.OnError);
    _OpenCalls.push_back(call);
    request->Completed.push_back(
        Bind(this, [this, weakCall = std::weak_ptr(call)](HttpRequest&) { OnRequestCompleted(weakCall.lock()); }));
    SendRequestAsync(call);
    return call->Response;
}

// Serves first sends and resends, and authorizes the request each time. A resend skips the queue
// because its request may still hold the slot: it would wait behind itself and the queue would
// stall. The old answer is cleared so that the handle does not show it during the new attempt.
void HalClient::SendRequestAsync(const Shared<RestCall>& call) {
    RestResponse<>& response = *call->Response;
    Authorize(*response.Request);
    if (response.IsRetry) {
        response.SetResponse(nullptr);
        response.Request->Send();
    } else {
        SendOrEnqueue(response.Request);
    }
}

void HalClient::Authorize(HttpRequest& request) const {
    if (_AuthenticationHandler) {
        _AuthenticationHandler->PrepareRequest(request);
    }
}

// Of three requests A, B and C made in a row, A goes out at once and B and C wait; B leaves when A
// gives up the slot.
void HalClient::SendOrEnqueue(const Shared<HttpRequest>& request) {
    _IsRequestQueueBusy = true;
    if (_CurrentPendingRequest) {
        _RequestQueue.push_back(request);
    } else {
        _CurrentPendingRequest = request;
        request->Send();
    }
}

void HalClient::ProcessNextQueuedRequest() {
    _CurrentPendingRequest = nullptr;
    if (_RequestQueue.empty()) {
        _IsRequestQueueBusy = false;
        return;
    }
    _CurrentPendingRequest = std::move(_RequestQueue.front());
    _RequestQueue.pop_front();
    _CurrentPendingRequest->Send();
}

// The queue is swapped out before the loop, so nothing added during a `Send` disturbs the
// iteration. The request in flight is not sent again, it only loses the slot. The busy mark stays
// until an answer moves the now empty queue on.
void HalClient::ProcessAllQueuedEvents() {
    for (const auto& request : std::exchange(_RequestQueue, {})) {
        request->Send();
    }
    _CurrentPendingRequest = nullptr;
}

} // namespace Vantreel
