#include "network/errors/NetworkErrorUI.h"

namespace Vantreel {

void NetworkErrorUI::DefaultErrorUI(const ErrorResult<BackendErrorCode>&) {
    NotBuiltYet("NetworkErrorUI::DefaultErrorUI");
}

void NetworkErrorUI::AuthenticationErrorUI(const ErrorResult<BackendErrorCode>&) {
    NotBuiltYet("NetworkErrorUI::AuthenticationErrorUI");
}

void NetworkErrorUI::RestartErrorUI(const ErrorResult<BackendErrorCode>&) {
    NotBuiltYet("NetworkErrorUI::RestartErrorUI");
}

void NetworkErrorUI::ShowServiceUnavailable() {
    NotBuiltYet("NetworkErrorUI::ShowServiceUnavailable");
}

void NetworkErrorUI::ShowConnectionLostError(const ConnectionLostHandler::ConnectionLostSignal&) {
    NotBuiltYet("NetworkErrorUI::ShowConnectionLostError");
}

void NetworkErrorUI::ResetConnectionLostError() {
    NotBuiltYet("NetworkErrorUI::ResetConnectionLostError");
}

void NetworkErrorUI::HideConnectionLostError() {
    NotBuiltYet("NetworkErrorUI::HideConnectionLostError");
}

void NetworkErrorUI::ShowConnectionIssueWarning() {
    NotBuiltYet("NetworkErrorUI::ShowConnectionIssueWarning");
}

void NetworkErrorUI::ShowGamecenterAuthenticationTimeOut(Callback<void()>) {
    NotBuiltYet("NetworkErrorUI::ShowGamecenterAuthenticationTimeOut");
}

void NetworkErrorUI::HideGamecenterAuthenticationTimeOut() {
    NotBuiltYet("NetworkErrorUI::HideGamecenterAuthenticationTimeOut");
}

} // namespace Vantreel
