#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

ENUM(EHttpMethod, Get, Head, Post, Put, Delete, Patch, Merge);

/// The status codes that the program gives a meaning to. Any other number can arrive too, so statuses are integers.
namespace HttpStatus {
constexpr int Processing = 102;
constexpr int Ok = 200;
constexpr int NotModified = 304;
constexpr int BadRequest = 400;
constexpr int Forbidden = 403;
constexpr int RequestTimeout = 408;
constexpr int Conflict = 409;
constexpr int RequestEntityTooLarge = 413;
constexpr int ExpectationFailed = 417;
constexpr int Locked = 423;
constexpr int InternalServerError = 500;
constexpr int BadGateway = 502;
constexpr int ServiceUnavailable = 503;
constexpr int GatewayTimeout = 504;

/// The standard name without blanks ("RequestTimeout"), or the number.
std::string Name(int status);
} // namespace HttpStatus

/// An exchange failed although the peer was reached: a refused certificate, a bad redirect, a garbled answer.
class HttpError : public IoError {
public:
    using IoError::IoError;
};

/// The peer was not found or not reached, or the connection broke.
class SocketError : public HttpError {
public:
    using HttpError::HttpError;
};

/// Whether `exception` is an `E`, or derives from it.
template <class E>
bool Holds(const std::exception_ptr& exception) {
    try {
        if (exception) {
            std::rethrow_exception(exception);
        }
        return false;
    } catch (const std::exception& caught) {
        return dynamic_cast<const E*>(&caught) != nullptr;
    }
}

/// Header fields in the order they were added. Names compare without regard to case and may repeat.
class HttpHeaders {
public:
    struct Field {
        std::string Name;
        std::string Value;
    };

    /// Throws `ArgumentError` for a line break, which would smuggle in a header of its own.
    void Add(std::string name, std::string value);
    /// Replaces every field of that name.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);

    bool Contains(std::string_view name) const { return First(name).has_value(); }
    std::optional<std::string> First(std::string_view name) const;
    std::vector<std::string> Values(std::string_view name) const;

    auto begin() const { return _Fields.begin(); }
    auto end() const { return _Fields.end(); }

private:
    std::vector<Field> _Fields;
};

/// What a server answered. It no longer changes once its request has ended, and may then be read on any thread.
struct HttpResponse {
    int StatusCode = 0;
    /// The reason phrase of the status line.
    std::string Message;
    HttpHeaders Headers;
    /// The bytes of the body. Empty for a successful answer to a streaming request, which arrives as fragments.
    std::string Body;

    bool IsSuccess() const { return StatusCode / 100 == 2 || StatusCode == HttpStatus::NotModified; }
};

} // namespace Engine
