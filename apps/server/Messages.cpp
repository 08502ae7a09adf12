/*
 * Builds the replies and refusals that routes and the listener's side give. The makers of
 * `Refusal` pair an HTTP status with the error code that the client knows, and `Refusal::Answer`
 * turns the pair into a JSON reply. Message and path pass through `Legible` on the way, so that
 * bytes quoted from a request cannot spoil the encoding of the body.
 */
#include "server/Messages.h"

#include "engine/text/Utf.h"

namespace Server {
namespace {

constexpr int StatusFound = 302;
constexpr int StatusUnauthorized = 401;
constexpr int StatusNotFound = 404;
constexpr int StatusUnprocessable = 422;

constexpr int CodeAuthenticationFailed = 1;
constexpr int CodeNotAuthorized = 2;
// Shared by several refusals, such as those for a malformed, a missing and an oversized request,
// so a client tells them apart by the status.
constexpr int CodeInvalidRequest = 505;

} // namespace

// Walks the text one character at a time and copies the valid ones. Backslashes already in the
// text stay as they are, so the result cannot be turned back into the original for certain.
std::string Legible(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string legible;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        Utf::Next(text, index);
        const std::string_view character = text.substr(start, index - start);
        if (Utf::IsValid(character)) {
            legible += character;
            continue;
        }
        for (const char byte : character) {
            // `char` may be signed, and a byte such as 0xC3 would then give a negative index. As
            // 195 it gives 12 and 3, hence "\xC3".
            const auto code = static_cast<unsigned char>(byte);
            legible += {'\\', 'x', HexDigits[code / 16], HexDigits[code % 16]};
        }
    }
    return legible;
}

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
    // `LocalServer::Answer` goes by this flag, not by the content type, when it keeps the
    // connection as a stream.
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

Refusal Refusal::Unprocessable(const std::string& message) {
    return {StatusUnprocessable, CodeInvalidRequest, message};
}

Refusal Refusal::TooLarge(const std::string& message) {
    return {HttpStatus::RequestEntityTooLarge, CodeInvalidRequest, message};
}

Refusal Refusal::Unread(int status) {
    return {status, CodeInvalidRequest, "The request cannot be served as it was sent."};
}

Reply Refusal::Answer(std::string_view path, const std::string& date) const {
    Reply reply = Json::Object({{"timestamp", date},
                                {"status", Status},
                                {"errorCode", ErrorCode},
                                {"error", HttpStatus::Name(Status)},
                                {"exception", "Refusal"},
                                {"message", Legible(what())},
                                {"stacktrace", ""},
                                {"path", Legible(path)}});
    // A reply made from JSON starts with the status 200; the "status" in the body does not change
    // that, so it is set here as well.
    reply.Status = Status;
    return reply;
}

} // namespace Server
