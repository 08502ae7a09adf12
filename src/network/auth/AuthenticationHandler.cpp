#include "network/auth/AuthenticationHandler.h"

#include "app/DefaultSettingsWrapper.h"
#include "engine/device/PhoneServices.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/util/DeviceInfo.h"
#include "network/auth/AnonymousAuthenticator.h"
#include "network/auth/PlatformDependingAuthenticator.h"
#include "network/errors/NetworkErrorUI.h"
#include "network/session/Request.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "platform/telemetry/SessionTracker.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

using SucceededSignal = AbstractAuthenticator::AuthenticationSuccededSignal;
using FailedSignal = AbstractAuthenticator::AuthenticationFailedSignal;
using WarningSignal = SocialPlatformWrapper::TimeOutWarningSignal;

std::unique_ptr<AbstractAuthenticator> ChooseAuthenticator(HalClient& halClient) {
    if (!SocialPlatformWrapper::Instance().IsAuthenticated()) {
        return std::make_unique<AnonymousAuthenticator>(halClient);
    }
    if (DeviceInfo::GetDeviceType() == DeviceInfo::DeviceType::IOS) {
        return std::make_unique<GameCenterAuthenticator>(halClient);
    }
    return std::make_unique<GooglePlayGamesAuthenticator>(halClient);
}

} // namespace

void AuthenticationHandler::Authenticate() {
    SocialPlatformWrapper& service = SocialPlatformWrapper::Instance();
    SessionTracker::TrackStartFunnel("SocialAuthStarted");
    service.AuthenticateAsync();
    SessionTracker::TrackStartFunnel("SocialAuthWait");

    Signal<WarningSignal>::Event += {this, &AuthenticationHandler::OnGamecenterAuthenticationTimeOutWarning};
    CoroutineManager::StartSafeCoroutine(
        service.WaitForAuthentication({this, [this](SocialPlatformWrapper::EState) { OnPlatformSignInEnded(); }}));
}

void AuthenticationHandler::OnGamecenterAuthenticationTimeOutWarning(const WarningSignal&) {
    NetworkErrorUI::ShowGamecenterAuthenticationTimeOut({this, &AuthenticationHandler::OnSkipGamecenter});
}

void AuthenticationHandler::OnSkipGamecenter() {
    Signal<WarningSignal>::Event -= {this, &AuthenticationHandler::OnGamecenterAuthenticationTimeOutWarning};
    SocialPlatformWrapper& service = SocialPlatformWrapper::Instance();
    service.CancelAuthentication();
    if (!service.IsAuthenticated()) {
        service.DeactivateAutoLogin();
    }
}

void AuthenticationHandler::OnPlatformSignInEnded() {
    SessionTracker::TrackStartFunnel("SocialAuthDone");
    Signal<WarningSignal>::Event -= {this, &AuthenticationHandler::OnGamecenterAuthenticationTimeOutWarning};
    StartAuthentication(ChooseAuthenticator(_HalClient));
}

void AuthenticationHandler::StartAuthentication(std::unique_ptr<AbstractAuthenticator> authenticator) {
    if (!authenticator) {
        Dbg::Error("Authentication can only be started with a valid authenticator!");
        return;
    }
    _Authenticator = std::move(authenticator);
    _Authenticator->StartAuthentication();
    Signal<FailedSignal>::Event += DontUnregisterOnLoad(this, &AuthenticationHandler::OnAuthenticationFailed);
    Signal<SucceededSignal>::Event += DontUnregisterOnLoad(this, &AuthenticationHandler::OnAuthenticationSucceded);
}

void AuthenticationHandler::OnAuthenticationSucceded(const SucceededSignal& signal) {
    StopListening();
    const std::string& accountId = _Authenticator->AccountId();
    CrashReporter::Instance().SetUserIdentifier(accountId);
    DefaultSettingsWrapper::SetPlayerId(accountId);
    SplunkConnector::SetGlobalValue("playerId", accountId);
    Request::SetDefaultSegment("profileId", accountId);
    SessionTracker::SendSessionStartedEvent(std::nullopt);
    Signal<>::Fire(AuthenticationSuccededSignal{signal.AuthenticationData});
}

void AuthenticationHandler::OnAuthenticationFailed(const FailedSignal& signal) {
    StopListening();
    if (signal.ErrorResp && signal.ErrorResp->ErrorCode == ToInt(BackendErrorCode::UnknownError)) {
        signal.ErrorResp->ErrorCode = ToInt(BackendErrorCode::AuthenticationFailed);
    }
    Signal<>::Fire(AuthenticationFailedSignal{signal.ErrorResp});
}

void AuthenticationHandler::StopListening() {
    Signal<FailedSignal>::Event -= {this, &AuthenticationHandler::OnAuthenticationFailed};
    Signal<SucceededSignal>::Event -= {this, &AuthenticationHandler::OnAuthenticationSucceded};
}

AuthInfo AuthenticationHandler::AuthenticationInfo() const {
    return _Authenticator ? _Authenticator->AuthenticationInformation() : AuthInfo();
}

void AuthenticationHandler::PrepareRequest(HttpRequest& request) const {
    if (_Authenticator) {
        _Authenticator->PrepareRequest(request);
    }
}

void AuthenticationHandler::ResetAuthentication() const {
    if (_Authenticator) {
        _Authenticator->ResetAuthentication();
    }
}

} // namespace Vantreel
