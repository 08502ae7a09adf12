#pragma once

#include "network/auth/AbstractAuthenticator.h"

namespace Vantreel {

/// Logs in with the device's own account, which the server creates at the first start.
class AnonymousAuthenticator final : public AbstractAuthenticator {
public:
    explicit AnonymousAuthenticator(HalClient& halClient) : AbstractAuthenticator(halClient) {}

    void StartAuthentication() override;

private:
    void OnAccessTokenReceived(const Answer& answer);
    void OnCurrentCASUserReceived(const UserResponse& user);
};

} // namespace Vantreel
