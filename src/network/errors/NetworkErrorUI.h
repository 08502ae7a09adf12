#pragma once

#include "network/client/ConnectionLostHandler.h"
#include "network/errors/ErrorResult.h"

/// Turns the game server's errors into what the player sees. An error that `WasShown` needs no further pop-up.
namespace Vantreel::NetworkErrorUI {

/// Shows the pop-up of an error that concerns the account or needs a restart. False, with none shown, for any other.
bool PlayerLockedErrorUI(const ErrorResult<BackendErrorCode>& error);
/// The tutorial island cannot go on after these.
bool IsRestartError(const ErrorResult<BackendErrorCode>& error);
/// The standard way to show a failed request. Of an error that `HasOwnPopup`, only what concerns the account.
void DefaultErrorUI(const ErrorResult<BackendErrorCode>& error);
void AuthenticationErrorUI(const ErrorResult<BackendErrorCode>& error);
/// The general pop-up with the code's texts and only a restart button.
void RestartErrorUI(const ErrorResult<BackendErrorCode>& error);
/// The same with `ServiceUnavailable_Title` and `ServiceUnavailable_Message` of `InitialLocaConfig`.
void ShowServiceUnavailable();

/// Waits for a general pop-up that is open, for as long as the loss lasts.
void ShowConnectionLostError(const ConnectionLostHandler::ConnectionLostSignal& data);
/// Makes the pop-up's buttons usable again.
void ResetConnectionLostError();
void HideConnectionLostError();
/// The icon of the fight's HUD.
void ShowConnectionIssueWarning();

void ShowGamecenterAuthenticationTimeOut(Callback<void()> skipCallback);
void HideGamecenterAuthenticationTimeOut();

} // namespace Vantreel::NetworkErrorUI
