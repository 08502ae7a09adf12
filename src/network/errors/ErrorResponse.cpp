/*
 * Maps the server's JSON error body onto the record and lays the record out as readable text.
 */
#include "network/errors/ErrorResponse.h"

#include "engine/text/Format.h"
#include "network/json/HttpDateTimeConvertor.h"

namespace Vantreel {

// `Response`, `SystemException`, `WasShown` and `HasOwnPopup` have no key, because they are the
// client's own state and not part of the body.
JSON_MEMBERS(ErrorResponse, json) {
    json.Extends<Resource>();
    json.MEMBER(Timestamp, "timestamp", HttpDateTimeConvertor());
    json.MEMBER(StatusCode, "status");
    json.MEMBER(ErrorCode, "errorCode");
    json.MEMBER(ErrorName, "error");
    json.MEMBER(ExceptionName, "exception");
    json.MEMBER(Message, "message");
    json.MEMBER(Stacktrace, "stacktrace");
    json.MEMBER(Path, "path");
}

std::string ErrorResponse::ToString() const {
    // The numbers follow the order of the arguments below, so both must change together. The
    // status appears by name, the error code as a number.
    return Format("\n                    Path: {0}"
                  "\n                    StatusCode: {1}"
                  "\n                    ErrorCode: {2}"
                  "\n                    Message: {3}"
                  "\n                    Stacktrace: {4}"
                  "\n                    ExceptionName: {5}"
                  "\n                 ",
                  Path, HttpStatus::Name(StatusCode), ErrorCode, Message, Stacktrace, ExceptionName);
}

} // namespace Vantreel
