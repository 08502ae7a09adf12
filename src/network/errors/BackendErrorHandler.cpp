/*
 * Settles the error code by precedence: a `Locked` status overrides the code, otherwise a code
 * other than 0 stands, and only 0 is replaced by what the status or the exception tells.
 */
#include "network/errors/BackendErrorHandler.h"

#include "engine/text/Strings.h"

namespace Vantreel {

void BackendErrorHandler::ParseErrorCodeIfNeeded(ErrorResponse& error) {
    if (error.StatusCode == HttpStatus::Locked) {
        // `Locked` with code 0 becomes 508, while 509 is kept, since a hijacked account is shown
        // differently from a banned one.
        if (error.ErrorCode != ToInt(BackendErrorCode::PlayerHijacked)) {
            error.ExceptionName = "You are Banned!";
            error.ErrorCode = ToInt(BackendErrorCode::PlayerBanned);
        }
        return;
    }
    if (error.ErrorCode != ToInt(BackendErrorCode::UnknownError)) {
        return;
    }

    if (error.StatusCode == HttpStatus::ExpectationFailed) {
        error.ErrorCode = ToInt(BackendErrorCode::ClientGameConfigOutdated);
    } else if (Holds<SocketError>(error.SystemException)) {
        error.StatusCode = HttpStatus::BadGateway;
        error.ErrorCode = ToInt(BackendErrorCode::SocketException);
    } else if (Strings::Contains(error.ExceptionName, "SocketException")) {
        error.ErrorCode = ToInt(BackendErrorCode::SocketException);
    }
}

} // namespace Vantreel
