#pragma once

#include "engine/Core.h"
#include "engine/http/HttpMessage.h"
#include "engine/json/Json.h"

/// The local game server. It knows the game only by its wire names and shares no record with the client.
namespace Server {

using namespace Engine;

/// A request as it arrived.
struct Request {
    /// In capitals.
    std::string Method;
    /// Still escaped, without the query.
    std::string Path;
    std::map<std::string, std::string, std::less<>> Query;
    HttpHeaders Headers;
    std::string Body;
};

/// An answer on its way out. A route may simply return a `Json`.
struct Reply {
    Reply() = default;
    Reply(const Json& body) : ContentType("application/json;charset=UTF-8"), Body(body.ToString()) {}

    static Reply Bytes(std::string bytes);
    static Reply RedirectTo(std::string location);
    /// Keeps the connection open and sends the events that are pushed to the caller.
    static Reply EventStream();

    int Status = HttpStatus::Ok;
    std::string ContentType;
    std::string Body;
    HttpHeaders Headers;
    bool IsEventStream = false;
};

/// Thrown by a route to refuse a request. Whatever the route has changed or pushed is undone.
class Refusal : public Error {
public:
    /// `errorCode` is the number that the client knows as a `BackendErrorCode`.
    Refusal(int status, int errorCode, const std::string& message)
        : Error(message), Status(status), ErrorCode(errorCode) {}

    static Refusal Malformed(const std::string& message);
    static Refusal NotSignedIn();
    static Refusal Forbidden(const std::string& message);
    static Refusal NotFound(const std::string& message);
    /// For a well-formed request that cannot be taken as it stands, such as one that reuses the id of another.
    static Refusal Unprocessable(const std::string& message);
    /// For a body above the bound of its route, which is refused before it is read.
    static Refusal TooLarge(const std::string& message);
    /// For a request that is refused before it reaches a route, such as one that cannot be parsed.
    static Refusal Unread(int status);

    /// The error body that clients expect, in UTF-8 whatever the message and the path quote. `date` is in RFC 1123
    /// form.
    Reply Answer(std::string_view path, const std::string& date) const;

    int Status;
    int ErrorCode;
};

/// The text with each byte that is no part of a UTF-8 character written as "\xFF", so that a message can quote
/// whatever a request or a file holds.
std::string Legible(std::string_view text);

/// A notice for the event stream of one account or, without an account, of all.
struct PushedEvent {
    std::string Name;
    std::string Data;
    std::optional<std::string> AccountId{};
};

} // namespace Server
