#include "server/Messages.h"

namespace Server {
namespace {

constexpr int StatusFound = 302;
constexpr int StatusUnauthorized = 401;
constexpr int StatusNotFound = 404;

constexpr int CodeAuthenticationFailed = 1;
constexpr int CodeNotAuthorized = 2;
constexpr int CodeInvalidRequest = 505;

} // namespace

Reply Reply::Bytes(std::string bytes) {
    Reply reply;
    reply.ContentType = "application/octet-stream";
    reply.Body = std::move(bytes);
    return reply;
}

Reply Reply::RedirectTo(std::string location) {
    Reply reply;
    reply.Status = StatusFound;
    reply.Headers.Set("Location", std::move(location));
    return reply;
}

Reply Reply::EventStream() {
    Reply reply;
    reply.ContentType = "text/event-stream";
    reply.IsEventStream = true;
    return reply;
}

Refusal Refusal::Malformed(const std::string& message) {
    return {HttpStatus::BadRequest, CodeInvalidRequest, message};
}

Refusal Refusal::NotSignedIn() {
    return {StatusUnauthorized, CodeAuthenticationFailed, "The login is missing or not valid."};
}

Refusal Refusal::Forbidden(const std::string& message) {
    return {HttpStatus::Forbidden, CodeNotAuthorized, message};
}

Refusal Refusal::NotFound(const std::string& message) {
    return {StatusNotFound, CodeInvalidRequest, message};
}

Refusal Refusal::TooLarge(const std::string& message) {
    return {HttpStatus::RequestEntityTooLarge, CodeInvalidRequest, message};
}

} // namespace Server
