/*
 * Reports on a request through its handle. What concerns the answer is read through Response(),
 * and what concerns retries goes through Retries(), which finds the handler in the request's tag.
 * SetResponse and SetSuccess drive the state behind IsDone and IsOk; SetResponse opens it again,
 * so SetSuccess has to come after it.
 */
#include "network/rest/RestResponse.h"

#include "engine/text/Utf.h"
#include "network/rest/Extensions.h"
#include "network/rest/RetryHandler.h"

namespace Vantreel {

Shared<const HttpResponse> RestResponse<>::Response() const {
    // An attached answer takes precedence over the request's own. Without one, the request is
    // asked anew at each call, so the result can change while it runs.
    if (_Response || !Request) {
        return _Response;
    }
    return Request->Response();
}

int RestResponse<>::StatusCode() const {
    return Response() ? Response()->StatusCode : HttpStatus::InternalServerError;
}

std::string RestResponse<>::Message() const {
    return Response() ? Response()->Message : "";
}

std::string RestResponse<>::DataAsText() const {
    return RawData().value_or("");
}

std::optional<std::string> RestResponse<>::RawData() const {
    // An answer with an empty body gives an empty text, and no answer gives none. DataAsText folds
    // the two together.
    return Response() ? std::optional(Response()->Body) : std::nullopt;
}

bool RestResponse<>::IsSuccess() const {
    return Response() && Response()->IsSuccess();
}

std::vector<std::string> RestResponse<>::GetHeaderValues(std::string_view name) const {
    return Response() ? Response()->Headers.Values(name) : std::vector<std::string>();
}

bool RestResponse<>::FindInContentType(std::string_view lowerCaseSubstring) const {
    return Response() && NetworkExtensions::FindInContentType(*Response(), lowerCaseSubstring);
}

std::string RestResponse<>::ResourcePath() const {
    return Request ? Request->CurrentUri().LocalPath() : "";
}

std::exception_ptr RestResponse<>::Exception() const {
    // An exception set on the handle hides the one of the request.
    return _Exception || !Request ? _Exception : Request->Exception();
}

RetryHandler* RestResponse<>::Retries() const {
    // The pointer form of any_cast gives null if the tag holds another type, so callers need only
    // test for null. The handler is not copied: changes made through the pointer stay in the tag.
    return Request ? std::any_cast<RetryHandler>(&Request->Tag) : nullptr;
}

int RestResponse<>::Attempts() const {
    return Retries() ? Retries()->Attempts : 0;
}

void RestResponse<>::SetMaxRetryAttempts(int maxRetries) {
    if (RetryHandler* retries = Retries()) {
        retries->SetMaxRetryAttempts(maxRetries);
    }
}

void RestResponse<>::ResetAttempts() {
    if (RetryHandler* retries = Retries()) {
        retries->Attempts = 0;
    }
}

void RestResponse<>::IncreaseNumAttempts() {
    if (RetryHandler* retries = Retries()) {
        retries->IncreaseNumAttempts();
    }
}

bool RestResponse<>::HasRetryLeft() const {
    return Retries() && Retries()->HasRetryLeft();
}

int RestResponse<>::NextRetryInSec() const {
    constexpr int assumedAttempts = 2;
    // Each call draws a new random wait. Without a handler it lies from 500 to below 2000 ms,
    // which the division cuts to 0 or 1 second.
    return (Retries() ? Retries()->NextRetryInMs() : ExponentialJitterBackoff::GetOffset(assumedAttempts)) / 1000;
}

void RestResponse<>::SetResponse(Shared<const HttpResponse> response) {
    _Response = std::move(response);
    _State = State::NotReceived;
}

void RestResponse<>::SetSuccess(bool success, Shared<ErrorResponse> errorData) {
    _State = success ? State::Succeeded : State::Failed;
    ErrorData = std::move(errorData);
}

std::string RestResponse<>::GetBytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf::ToUtf16(text)) {
        // "A" (U+0041) gives the bytes 0x41 and 0x00. A character beyond U+FFFF takes two units
        // and so four bytes.
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return bytes;
}

} // namespace Vantreel
