#pragma once

#include "framework/Vantreel.h"

/// Enums by value order and by name without regard to case.
namespace Vantreel::EnumUtils {

/// Ascending by value.
template <NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values(EnumValues<T>().begin(), EnumValues<T>().end());
    std::ranges::sort(values);
    return values;
}

template <NamedEnum T>
int GetEnumCount() {
    return static_cast<int>(EnumValues<T>().size());
}

/// Throws `ArgumentError` for a name that `T` does not have.
template <NamedEnum T>
T ParseEnum(std::string_view value) {
    const std::optional<T> member = Engine::ParseEnum<T>(value, true);
    return member ? *member : throw ArgumentError(Format("{0} has no member \"{1}\"", EnumTableOf<T>().Name(), value));
}

template <NamedEnum T>
T ToEnum(std::string_view value, T defaultValue) {
    return Engine::ParseEnum<T>(value, true).value_or(defaultValue);
}

} // namespace Vantreel::EnumUtils
