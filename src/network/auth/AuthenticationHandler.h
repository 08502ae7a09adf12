#pragma once

#include "network/auth/AbstractAuthenticator.h"
#include "platform/signin/SocialPlatformWrapper.h"

namespace Vantreel {

/// Drives one sign-in: it waits for the platform's game service, starts the authenticator that fits, and passes the
/// outcome on to the client and to everything that needs the player's id.
class AuthenticationHandler final : public Trackable {
public:
    struct AuthenticationSuccededSignal {
        AuthInfo AuthenticationData;
    };

    struct AuthenticationFailedSignal {
        Shared<ErrorResponse> ErrorResp;
    };

    explicit AuthenticationHandler(HalClient& halClient) : _HalClient(halClient) {}

    void Authenticate();
    void StartAuthentication(std::unique_ptr<AbstractAuthenticator> authenticator);

    /// None until the platform's sign-in has ended.
    Ref<AbstractAuthenticator> Authenticator() const { return _Authenticator.get(); }
    /// An empty record while there is no authenticator.
    AuthInfo AuthenticationInfo() const;
    static constexpr bool IsHijackingActive() { return false; }

    // These go to the authenticator, and do nothing without one.
    void PrepareRequest(HttpRequest& request) const;
    void ResetAuthentication() const;

private:
    void OnPlatformSignInEnded();
    void OnGamecenterAuthenticationTimeOutWarning(const SocialPlatformWrapper::TimeOutWarningSignal&);
    void OnSkipGamecenter();
    void OnAuthenticationSucceded(const AbstractAuthenticator::AuthenticationSuccededSignal& signal);
    void OnAuthenticationFailed(const AbstractAuthenticator::AuthenticationFailedSignal& signal);
    void StopListening();

    HalClient& _HalClient;
    std::unique_ptr<AbstractAuthenticator> _Authenticator;
};

} // namespace Vantreel
