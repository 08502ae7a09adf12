/*
 * Holds the text-level parts of an HTTP message: names for status codes and a header list that
 * keeps the order of insertion. Lookups and removals go through one case-blind comparison, so they
 * agree on which fields share a name. Fields enter the list through `Add`, which makes it the
 * single place where line breaks are refused.
 */
#include "engine/http/HttpMessage.h"

#include <cctype>

namespace Engine {
namespace {

// Entries without a number count on from the one before, so `Found` is 302; a gap in the codes
// needs an explicit value, as 307 does after 305.
ENUM(EStatusName, Continue = 100, SwitchingProtocols, Processing, OK = 200, Created, Accepted,
     NonAuthoritativeInformation, NoContent, ResetContent, PartialContent, MultipleChoices = 300, MovedPermanently,
     Found, SeeOther, NotModified, UseProxy, TemporaryRedirect = 307, PermanentRedirect, BadRequest = 400, Unauthorized,
     PaymentRequired, Forbidden, NotFound, MethodNotAllowed, NotAcceptable, ProxyAuthenticationRequired, RequestTimeout,
     Conflict, Gone, LengthRequired, PreconditionFailed, RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType,
     RequestedRangeNotSatisfiable, ExpectationFailed, UnprocessableEntity = 422, Locked, TooManyRequests = 429,
     InternalServerError = 500, NotImplemented, BadGateway, ServiceUnavailable, GatewayTimeout,
     HttpVersionNotSupported);

bool HasName(const HttpHeaders::Field& field, std::string_view name) {
    // `unsigned char` matters: `tolower` is undefined for most negative values, which a plain
    // `char` above 127 could give.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(field.Name, name, {}, lower, lower);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string HttpStatus::Name(int status) {
    return EnumName(static_cast<EStatusName>(status));
}

void HttpHeaders::Add(std::string name, std::string value) {
    if (HasLineBreak(name) || HasLineBreak(value)) {
        throw ArgumentError("A header field cannot hold a line break.");
    }
    _Fields.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Removing comes first because `Add` moves `name` away; the new field lands at the end of the
    // list.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_Fields, [&](const Field& field) { return HasName(field, name); });
}

std::optional<std::string> HttpHeaders::First(std::string_view name) const {
    const auto found = std::ranges::find_if(_Fields, [&](const Field& field) { return HasName(field, name); });
    return found == _Fields.end() ? std::nullopt : std::optional(found->Value);
}

std::vector<std::string> HttpHeaders::Values(std::string_view name) const {
    std::vector<std::string> values;
    for (const Field& field : _Fields) {
        if (HasName(field, name)) {
            values.push_back(field.Value);
        }
    }
    return values;
}

} // namespace Engine
