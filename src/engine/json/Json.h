#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

/// A JSON text is malformed, or a value is not what its reader asked for.
class JsonError : public FormatError {
public:
    using FormatError::FormatError;
};

/// A JSON value. Objects keep their members in insertion order; integers, floats and doubles are told apart.
///
///     Json body = Json::Object({{"name", "Ada"}, {"scores", Json::Array({1, 2.5f})}});
///     body["level"] = 3;
///     const int level = Json::Parse(body.ToString()).At("level").AsInt();
class Json {
public:
    enum class EKind : std::uint8_t { Null, Bool, Integer, Float, Double, String, Array, Object };

    struct Member;
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<Member>;

    /// Input nested deeper than this is refused, so that it cannot overflow the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    /// Keeps a pointer from passing for a boolean.
    Json(const void*) = delete;
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    /// An absent value is null.
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    /// By value, so that a value can be assigned one of its own children.
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::initializer_list<Json> items);
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// An array of everything in `range`.
    template <class Range>
    static Json ArrayOf(const Range& range) {
        Json array = Array();
        for (const auto& item : range) {
            array.Add(item);
        }
        return array;
    }

    /// Reads one value. Comments are skipped, and of two members with one name the last holds. Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// The same for hand-written files, in which a repeated member is a mistake.
    static Json ParseStrict(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact text. Floats take their shortest form that reads back the same, with ".0" on whole values.
    std::string ToString() const;
    /// One member or item a line, indented by two spaces.
    std::string ToIndentedString() const;

    /// A compact form that keeps every kind exactly and is quick to read.
    std::string ToBinary() const;
    /// Throws `JsonError` if the bytes are truncated or malformed.
    static Json FromBinary(std::string_view bytes);

    EKind Kind() const { return static_cast<EKind>(_Value.index()); }
    /// "null", "a number", "an object" and so on, for messages.
    std::string_view KindName() const;
    bool IsNull() const { return Kind() == EKind::Null; }
    bool IsBool() const { return Kind() == EKind::Bool; }
    bool IsInteger() const { return Kind() == EKind::Integer; }
    /// A float or a double. Parsed text gives doubles.
    bool IsFloatingPoint() const { return Kind() == EKind::Float || Kind() == EKind::Double; }
    bool IsNumber() const { return IsInteger() || IsFloatingPoint(); }
    bool IsString() const { return Kind() == EKind::String; }
    bool IsArray() const { return Kind() == EKind::Array; }
    bool IsObject() const { return Kind() == EKind::Object; }

    // Each of these throws `JsonError` for a value of another kind. Any number reads as a float or a double; only a
    // whole number within range reads as an integer.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const ItemList& Items() const;
    ItemList& Items();
    const MemberList& Members() const;
    MemberList& Members();

    /// The number of items or members; 0 for any other kind.
    std::size_t Size() const;

    /// The item at `index`; throws if there is none.
    const Json& At(std::size_t index) const;
    /// Appends an item. Null becomes an array first.
    Json& Add(Json item);

    /// The member of that name; none if it is missing or this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Prefers the exact name, then takes the first that differs only in ASCII case.
    const Json* FindIgnoreCase(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The member of that name; throws if there is none.
    const Json& At(std::string_view name) const;
    /// The member of that name, or null, so that look-ups can be chained.
    const Json& Get(std::string_view name) const;
    /// The member of that name, added as null if it is missing. Null becomes an object first.
    Json& operator[](std::string_view name);
    /// The same as `Get`.
    const Json& operator[](std::string_view name) const { return Get(name); }
    /// Replaces a member in its place or appends it, and returns this object.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    /// Numbers compare by value, and objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, ItemList, MemberList> _Value;
};

/// One named value of an object.
struct Json::Member {
    std::string Name;
    Json Value;
};

} // namespace Engine
