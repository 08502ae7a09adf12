#pragma once

#include "engine/text/Format.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Only `UrlSegment` and `QueryString` have an effect.
ENUM(ParameterType, Cookie, GetOrPost, UrlSegment, HttpHeader, RequestBody, QueryString);

/// Anything printable, as its text. An empty optional gives no text, which leaves its parameter out.
struct ParameterValue {
    ParameterValue() = default;

    template <std::convertible_to<FormatArgument> T>
    ParameterValue(const T& value) : Text(ToText(value)) {}

    template <class T>
    ParameterValue(const std::optional<T>& value) : Text(value ? std::optional(ToText(*value)) : std::nullopt) {}

    std::optional<std::string> Text;
};

/// A named value that goes into a request's address.
struct RequestParameter {
    std::string Name;
    ParameterValue Value;
    ParameterType Type = ParameterType::QueryString;

    std::string ToString() const { return Format("{0}={1}", Name, Value.Text); }
};

using RequestParameters = std::vector<RequestParameter>;

} // namespace Vantreel
