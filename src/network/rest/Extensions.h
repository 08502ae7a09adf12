#pragma once

#include "network/rest/StatusCodeRange.h"

namespace Engine {
class HttpRequest;
struct HttpResponse;
} // namespace Engine

namespace Vantreel {

namespace Extensions {

inline constexpr std::string_view EOL = "\r\n";

/// A number outside 100 to 599 counts as `ClientError`.
StatusCodeRange GetRange(int statusCode);

/// One "name: value" line a header, for error reports. The value of "Authorization" is masked.
std::string GetHeadersAsString(const HttpRequest& request);

} // namespace Extensions

namespace NetworkExtensions {

bool FindInContentType(const HttpResponse& response, std::string_view lowerCaseSubstring);

/// The request has an answer with a 2xx status.
bool WasSuccessful(const HttpRequest& request);

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace NetworkExtensions

/// Stands for a password or token in logs and error reports.
inline constexpr std::string_view MaskedSecret = "***";

} // namespace Vantreel
