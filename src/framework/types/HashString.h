#pragma once

#include <compare>

#include "engine/math/NameHash.h"
#include "engine/reflection/ValueType.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A name reduced to its hash, which is the one the animator uses. Content writes it as the plain name.
class HashString {
public:
    static const HashString Empty;

    constexpr HashString() = default;
    constexpr HashString(const char* name) : _Hash(NameHash(name)) {}
    constexpr HashString(std::string_view name) : _Hash(NameHash(name)) {}
    constexpr HashString(const std::string& name) : _Hash(NameHash(name)) {}
    constexpr explicit HashString(std::int32_t hash) : _Hash(hash) {}

    static constexpr bool IsNullOrEmpty(HashString name) { return name._Hash == 0; }

    constexpr std::int32_t GetHashCode() const { return _Hash; }
    /// The hash as a number: the name is not kept.
    std::string ToString() const { return std::to_string(_Hash); }
    bool ReadContent(const Json& json, ContentReader& reader);

    friend constexpr auto operator<=>(HashString, HashString) = default;

private:
    std::int32_t _Hash = 0;
};

inline constexpr HashString HashString::Empty{};

} // namespace Vantreel

template <>
struct std::hash<Vantreel::HashString> {
    std::size_t operator()(Vantreel::HashString name) const noexcept {
        return static_cast<std::uint32_t>(name.GetHashCode());
    }
};
