/*
 * Helpers that sort status codes into ranges, list a request's headers as text, search content
 * types and escape or unescape URL text. WasSuccessful builds on GetRange and therefore judges by
 * the status alone.
 */
#include "network/rest/Extensions.h"

#include "engine/core/Log.h"
#include "engine/http/HttpRequest.h"
#include "engine/text/Strings.h"

namespace Vantreel {

StatusCodeRange Extensions::GetRange(int statusCode) {
    // Integer division drops the last two digits: 404 becomes 400, which is then looked up as a
    // range.
    const int hundreds = statusCode / 100 * 100;
    return EnumTableOf<StatusCodeRange>().IsDefined(hundreds) ? static_cast<StatusCodeRange>(hundreds)
                                                              : StatusCodeRange::ClientError;
}

std::string Extensions::GetHeadersAsString(const HttpRequest& request) {
    std::string text;
    for (const auto& [name, value] : request.Headers) {
        if (name.empty()) {
            continue;
        }
        // A header without a value is left out of the text, and the warning gives its name.
        if (value.empty()) {
            Log::Warning(Format("Null/empty value for header: {0}", name));
            continue;
        }
        // Header names are case-insensitive in HTTP, so "authorization" must be masked as well.
        const bool isSecret = Strings::EqualsIgnoreCase(name, "Authorization");
        text += Format("{0}: {1}{2}", name, isSecret ? MaskedSecret : value, EOL);
    }
    return text;
}

bool NetworkExtensions::FindInContentType(const HttpResponse& response, std::string_view lowerCaseSubstring) {
    return std::ranges::any_of(response.Headers.Values("Content-Type"), [&](const std::string& type) {
        // Only the header is lowered: a search for "JSON" would not find "application/json".
        return Strings::Contains(Strings::ToLower(type), lowerCaseSubstring);
    });
}

bool NetworkExtensions::WasSuccessful(const HttpRequest& request) {
    const auto response = request.Response();
    // A 304 falls into the range of 300 and so does not count here, unlike in the handle's
    // IsSuccess.
    return response && Extensions::GetRange(response->StatusCode) == StatusCodeRange::Successful;
}

std::string NetworkExtensions::UrlEncode(std::string_view text) {
    return EscapeUrl(text);
}

std::string NetworkExtensions::UrlDecode(std::string_view text) {
    return UnescapeUrl(text);
}

} // namespace Vantreel
