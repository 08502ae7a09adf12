#pragma once

#include "engine/http/HttpMessage.h"
#include "engine/time/DateTime.h"
#include "network/rest/Resource.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// What the server or the transport said about one failed request. The request's handle and its error callback share
/// one object.
struct ErrorResponse : Resource {
    JSON_RECORD(ErrorResponse);

    std::weak_ptr<RestResponse<>> Response;
    DateTime Timestamp;
    int StatusCode = HttpStatus::BadRequest;
    /// A `BackendErrorCode`, or a number that this client does not know.
    int ErrorCode = 0;
    std::string ErrorName = "Unknown";
    std::string ExceptionName;
    std::string Message = "Unknown";
    std::string Stacktrace;
    std::string Path;
    std::exception_ptr SystemException;
    /// The connection-loss handler has told the player already, so no further pop-up is due.
    bool WasShown = false;
    /// The request's error callback has shown a network error pop-up of its own. The session's default handling,
    /// which comes later in the same frame, would replace it with the plain one, so it shows only what concerns the
    /// account.
    bool HasOwnPopup = false;

    bool IsTimeOut() const {
        return StatusCode == HttpStatus::RequestTimeout || StatusCode == HttpStatus::GatewayTimeout;
    }

    std::string ToString() const;
};

} // namespace Vantreel
