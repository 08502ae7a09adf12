#include "network/client/UriBuilder.h"

#include "engine/text/Strings.h"

namespace Vantreel {
namespace {

auto OfType(const RequestParameters& parameters, ParameterType type) {
    return parameters | std::views::filter([type](const RequestParameter& parameter) {
               return parameter.Type == type && parameter.Value.Text;
           });
}

/// The usual escaping spares dots, but a segment of dots alone would lead to another resource.
std::string EscapeSegment(const std::string& value) {
    return value == "." || value == ".." ? Strings::Replace(value, ".", "%2e") : EscapeUrl(value);
}

std::string FillSegments(std::string_view path, const RequestParameters& parameters) {
    auto segments = OfType(parameters, ParameterType::UrlSegment);
    if (segments.empty()) {
        return std::string(path);
    }
    // Links arrive with their braces escaped. The values go in afterwards and stay escaped, so that none of them can
    // act as path syntax or as a placeholder.
    std::string filled = UnescapeUrl(path);
    for (const RequestParameter& segment : segments) {
        filled = Strings::Replace(filled, '{' + segment.Name + '}', EscapeSegment(*segment.Value.Text));
    }
    return filled;
}

} // namespace

Uri BuildUri(const std::optional<Uri>& baseUri, std::string_view resourcePath, const RequestParameters& parameters) {
    std::string path = FillSegments(resourcePath, parameters);
    if (path.starts_with('/')) {
        path.erase(0, 1);
    }

    std::string address = baseUri ? baseUri->ToString() : "";
    if (baseUri && !path.empty() && !address.ends_with('/')) {
        address += '/';
    }
    address += path;

    for (const RequestParameter& query : OfType(parameters, ParameterType::QueryString)) {
        address += Strings::Contains(address, "?") ? '&' : '?';
        address += EscapeUrl(query.Name) + '=' + EscapeUrl(*query.Value.Text);
    }
    return Uri(address);
}

} // namespace Vantreel
