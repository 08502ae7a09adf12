#include "network/client/ConnectionLostHandler.h"

#include "app/ApplicationMain.h"
#include "engine/time/Time.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "game/session/GS_Action.h"
#include "network/client/HalClient.h"
#include "network/client/RestCall.h"
#include "network/errors/NetworkErrorUI.h"

namespace Vantreel {
namespace {

/// How long a fight goes on under a warning icon before the player is asked.
constexpr float AutomaticRetrySeconds = 40;

} // namespace

REFLECT(ConnectionLostHandler, type) {}
GLOBAL(ConnectionLostHandler);

ConnectionLostHandler& ConnectionLostHandler::Instance() {
    return *Globals<ConnectionLostHandler>::Instance();
}

bool ConnectionLostHandler::IsInstantiated() {
    return Globals<ConnectionLostHandler>::IsInstantiated();
}

void ConnectionLostHandler::Initialize() {
    Signal<ConnectionLostSignal>::Event -= {this, &ConnectionLostHandler::OnConnectionLost};
    Signal<ConnectionLostSignal>::Event += DontUnregisterOnLoad(this, &ConnectionLostHandler::OnConnectionLost);
    Reset();
}

void ConnectionLostHandler::WhenUpdated() {
    if (_IsConnectionLost) {
        _TimeSinceTimeOutInSec += Time::UnscaledDeltaTime();
    }
}

void ConnectionLostHandler::Reset() {
    _IsConnectionLost = false;
    _RetryAttempts = 0;
    _TimeSinceTimeOutInSec = 0;
    _RetryResponseQueue.Clear();

    auto calls = std::exchange(_RetryActionQueue, {});
    if (_FirstLostCall) {
        calls.insert(calls.begin(), std::exchange(_FirstLostCall, nullptr));
    }
    for (const auto& call : calls) {
        if (call->IsHeld) {
            HalClient::Instance().Abandon(call);
        }
    }
}

bool ConnectionLostHandler::IsRetryAllowed() const {
    return HalClient::Instance().State() == HalClient::EState::Succeeded &&
           _RetryAttempts < MaxRetryAttamptsToReconnect;
}

bool ConnectionLostHandler::UpdateStatus(const Shared<RestCall>& call) {
    const RestResponse<>& response = *call->Response;
    if (response.IsOk() || response.IsSuccess()) {
        if (_IsConnectionLost) {
            ConnectionRestored();
        }
        return false;
    }
    if (!IsConnectionLostError(response)) {
        Reset();
        return false;
    }

    _IsConnectionLost = true;
    if (IsServiceUnavailable(response) || IsLoadbalancerError(response)) {
        NetworkErrorUI::ShowServiceUnavailable();
        HoldFirstOrAbandon(call);
    } else if (IsRequestProcessing(response)) {
        ShowRequestNotFinished();
        HoldFirstOrAbandon(call);
    } else {
        Hold(call);
    }
    return true;
}

void ConnectionLostHandler::Hold(const Shared<RestCall>& call) {
    const std::string path = call->Response->ResourcePath();
    if (call == _FirstLostCall || !_RetryResponseQueue.Enqueue(path)) {
        if (call == _FirstLostCall || path == _RetryResponseQueue.Peek()) {
            NetworkErrorUI::ResetConnectionLostError();
        }
        HoldFirstOrAbandon(call);
        return;
    }

    call->IsHeld = true;
    if (_FirstLostCall) {
        _RetryActionQueue.push_back(call);
    } else {
        _FirstLostCall = call;
        _TimeSinceTimeOutInSec = 0;
        FireConnectionLost(call);
    }
}

void ConnectionLostHandler::HoldFirstOrAbandon(const Shared<RestCall>& call) {
    if (call == _FirstLostCall) {
        call->IsHeld = true;
    } else {
        HalClient::Instance().Abandon(call);
    }
}

bool ConnectionLostHandler::OnRetry(const Shared<RestCall>& call) {
    if (!UpdateStatus(call)) {
        return false;
    }
    if (call == _FirstLostCall && call->IsHeld) {
        if (RetriesWithoutAsking()) {
            NetworkErrorUI::ShowConnectionIssueWarning();
            HalClient::Instance().RetryRequest(call);
        } else {
            ShowRequestNotFinished();
        }
    }
    return true;
}

void ConnectionLostHandler::FireConnectionLost(const Shared<RestCall>& call) {
    call->Response->SetMaxRetryAttempts(MaxRetryAttamptsToReconnect);

    const auto error = MakeShared<ErrorResponse>();
    error->StatusCode = HttpStatus::RequestTimeout;
    error->ErrorCode = ToInt(BackendErrorCode::ConnectionLost);
    error->Path = call->Response->ResourcePath();
    error->SystemException = call->Response->Exception();

    Signal<>::Fire(
        ConnectionLostSignal{Bind(this, &ConnectionLostHandler::Retry, call), &ApplicationMain::Restart, error});
}

void ConnectionLostHandler::Retry(const Shared<RestCall>& call, const Callback<void()>& onFinish) {
    if (call->Response->IsDone()) {
        onFinish();
        return;
    }
    call->OnFinish += onFinish;
    if (call->IsHeld) {
        ++_RetryAttempts;
        HalClient::Instance().RetryRequest(call);
    }
}

void ConnectionLostHandler::OnConnectionLost(const ConnectionLostSignal& data) {
    if (RetriesWithoutAsking()) {
        NetworkErrorUI::ShowConnectionIssueWarning();
        data.Retry(nullptr);
    } else {
        NetworkErrorUI::ShowConnectionLostError(data);
    }
}

void ConnectionLostHandler::ConnectionRestored() {
    _IsConnectionLost = false;
    for (const auto& call : std::exchange(_RetryActionQueue, {})) {
        call->Response->ResetAttempts();
        HalClient::Instance().RetryRequest(call);
    }
    Reset();
    NetworkErrorUI::HideConnectionLostError();
    Signal<>::Fire(ConnectionRestoredSignal{});
}

bool ConnectionLostHandler::RetriesWithoutAsking() const {
    return GameMain::IsActive<GS_Action>() && _TimeSinceTimeOutInSec < AutomaticRetrySeconds;
}

bool ConnectionLostHandler::IsConnectionLostError(const RestResponse<>& response) {
    return response.IsTimedOut() || IsServiceUnavailable(response) || IsLoadbalancerError(response) ||
           IsRequestProcessing(response) || HasRequestNetworkException(response);
}

bool ConnectionLostHandler::IsLoadbalancerError(const RestResponse<>& response) {
    return response.StatusCode() == HttpStatus::BadGateway;
}

bool ConnectionLostHandler::IsServiceUnavailable(const RestResponse<>& response) {
    return response.StatusCode() == HttpStatus::ServiceUnavailable;
}

bool ConnectionLostHandler::IsRequestProcessing(const RestResponse<>& response) {
    return response.StatusCode() == HttpStatus::Processing;
}

bool ConnectionLostHandler::HasRequestNetworkException(const RestResponse<>& response) {
    return Holds<HttpError>(response.Exception());
}

void ConnectionLostHandler::ShowRequestNotFinished() {
    NetworkErrorUI::RestartErrorUI(ErrorResult<BackendErrorCode>::From(BackendErrorCode::ConnectionLost));
}

} // namespace Vantreel
