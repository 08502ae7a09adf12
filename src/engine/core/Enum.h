#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` together with its name table, at namespace scope or inside a class:
///
///     ENUM(EWeather, Clear, Rain = 4, Storm);
///
/// A value is a number or an expression of numbers, earlier members, `|`, `<<` and `~`. Values may repeat and have
/// gaps.
#define ENUM(Name, ...) ENUM_OF(Name, std::int32_t, __VA_ARGS__)

/// The same for a set of bits, which also gets the bitwise operators and `HasFlag`.
#define FLAGS(Name, ...) FLAGS_OF(Name, std::int32_t, __VA_ARGS__)

#define ENUM_OF(Name, Underlying, ...) ENGINE_DECLARE_ENUM(Name, Underlying, false, __VA_ARGS__)
#define FLAGS_OF(Name, Underlying, ...) ENGINE_DECLARE_ENUM(Name, Underlying, true, __VA_ARGS__)

// Instantiating `EnumDeclaration` ties the table to the enum without a second declaration, at any scope.
#define ENGINE_DECLARE_ENUM(Name, Underlying, isFlags, ...)                                                            \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    static_assert(sizeof(::Engine::EnumDeclaration<Name, isFlags, #Name, #__VA_ARGS__>) != 0)

namespace Engine {

/// The names and values of one enum, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        std::int64_t Value;
    };

    /// `members` is the text between the braces of the declaration.
    EnumTable(std::string_view name, std::string_view members, bool isFlags);

    std::string_view Name() const { return _Name; }
    bool IsFlags() const { return _IsFlags; }
    std::span<const Member> Members() const { return _Members; }
    bool IsDefined(std::int64_t value) const;

    /// The first member with that value; for flags, the members that make it up ("A, B"); otherwise the number.
    std::string ToString(std::int64_t value) const;

    /// Reads a member's name, a number or, for flags, names separated by "," or "|".
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::string_view _Name;
    std::vector<Member> _Members;
    bool _IsFlags;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&text)[Size]) { __builtin_memcpy(Text, text, Size); }
    char Text[Size];
};

/// Declares the function through which an enum's table is reached; `EnumDeclaration` defines it.
template <class E>
struct EnumKey {
    friend constexpr auto DeclarationOf(EnumKey);
};

template <class E, bool Flags, Literal Name, Literal Members>
struct EnumDeclaration {
    static constexpr bool IsFlags = Flags;

    static const EnumTable& Table() {
        static const EnumTable table(Name.Text, Members.Text, Flags);
        return table;
    }

    friend constexpr auto DeclarationOf(EnumKey<E>) { return EnumDeclaration{}; }
};

/// An enum declared with `ENUM` or `FLAGS`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { DeclarationOf(EnumKey<E>{}); };

template <class E>
concept FlagsEnum = NamedEnum<E> && decltype(DeclarationOf(EnumKey<E>{}))::IsFlags;

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return decltype(DeclarationOf(EnumKey<E>{}))::Table();
}

template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().ToString(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumTableOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declaration order.
template <NamedEnum E>
std::span<const E> EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> members;
        for (const auto& member : EnumTableOf<E>().Members()) {
            members.push_back(static_cast<E>(member.Value));
        }
        return members;
    }();
    return values;
}

/// True when every bit of `flag` is set in `value`.
template <FlagsEnum E>
constexpr bool HasFlag(E value, E flag) {
    return (ToInt(value) & ToInt(flag)) == ToInt(flag);
}

/// True when `value` and `mask` share a bit.
template <FlagsEnum E>
constexpr bool HasAnyFlag(E value, E mask) {
    return (ToInt(value) & ToInt(mask)) != 0;
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(ToInt(a) | ToInt(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(ToInt(a) & ToInt(b));
}

template <FlagsEnum E>
constexpr E operator^(E a, E b) {
    return static_cast<E>(ToInt(a) ^ ToInt(b));
}

template <FlagsEnum E>
constexpr E operator~(E value) {
    return static_cast<E>(~ToInt(value));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

} // namespace Engine
