/*
 * Stores a JSON value in a variant whose active alternative is its kind, and gives checked access
 * to it. The typed readers test the kind first and throw through `ThrowWrongKind`, whereas `Find`
 * and `Get` treat a value that is no object as one without members. `Add` and `operator[]` turn
 * null into a container, so a tree can be built from an empty value. Members lie in a vector and
 * are searched from the front, which keeps their order but makes a look-up linear.
 */
#include "engine/json/Json.h"

namespace Engine {
namespace {

/// 2^63: the first double that no 64-bit integer can hold.
constexpr double Int64Limit = 9223372036854775808.0;

// Being `[[noreturn]]`, it lets `AsDouble` end its default case without returning a value.
[[noreturn]] void ThrowWrongKind(std::string_view expected, const Json& found) {
    throw JsonError("expected " + std::string(expected) + " but found " + std::string(found.KindName()));
}

// Bytes outside A to Z pass unchanged, so the letters of a UTF-8 name beyond ASCII must match
// exactly.
char ToLowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool SameMembers(const Json& a, const Json& b) {
    // With equal sizes and no repeated names, finding every member of `a` in `b` is enough; the
    // reverse search would add nothing.
    return a.Size() == b.Size() && std::ranges::all_of(a.Members(), [&](const Json::Member& member) {
               const Json* other = b.Find(member.Name);
               return other && *other == member.Value;
           });
}

bool SameNumber(const Json& a, const Json& b) {
    // Compared as integers because a double is exact only up to 2^53: 9007199254740993 would
    // otherwise equal 9007199254740992.
    if (a.IsInteger() && b.IsInteger()) {
        return a.AsInt64() == b.AsInt64();
    }
    // A float that went through text comes back as a double, and must still equal itself.
    if (a.Kind() == Json::EKind::Float || b.Kind() == Json::EKind::Float) {
        // Both sides are narrowed: 0.1f widens to about 0.100000001, which differs from the double
        // 0.1, but as floats the two are equal.
        return a.AsFloat() == b.AsFloat();
    }
    return a.AsDouble() == b.AsDouble();
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _Value(value) {}
Json::Json(std::int64_t value) : _Value(value) {}
Json::Json(float value) : _Value(value) {}
Json::Json(double value) : _Value(value) {}
Json::Json(const char* text) : _Value(std::string(text)) {}
Json::Json(std::string_view text) : _Value(std::string(text)) {}
Json::Json(std::string text) : _Value(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    // `other` already owns its content here, so destroying the old tree cannot take the new value
    // with it.
    _Value = std::move(other._Value);
    return *this;
}

Json Json::Array() {
    return Array({});
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array._Value.emplace<ItemList>(items);
    return array;
}

Json Json::Object() {
    Json object;
    object._Value.emplace<MemberList>();
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const Member& member : members) {
        // `Set` keeps names unique: a, b and a again give two members, with the last value of a in
        // the first place.
        object.Set(member.Name, member.Value);
    }
    return object;
}

std::string_view Json::KindName() const {
    // The order must match both `EKind` and the alternatives of `_Value`. Float and double share a
    // name.
    static constexpr std::array<std::string_view, 8> Names = {"null",     "a boolean", "a whole number", "a number",
                                                              "a number", "a text",    "an array",       "an object"};
    return Names.at(_Value.index());
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowWrongKind("a boolean", *this);
    }
    return std::get<bool>(_Value);
}

std::int32_t Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<std::int32_t>(value)) {
        throw JsonError(ToString() + " does not fit in 32 bits");
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(_Value);
    }
    if (!IsNumber()) {
        ThrowWrongKind("a whole number", *this);
    }
    const double value = AsDouble();
    // NaN fails the first test because it differs from itself, and infinity fails a range test.
    // The lower bound is included since -2^63 fits, the upper one is not; outside them the cast
    // would be undefined. So 3.0 reads as 3 and 3.5 throws.
    if (value != std::trunc(value) || value < -Int64Limit || value >= Int64Limit) {
        throw JsonError("expected a whole number but found " + ToString());
    }
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    switch (Kind()) {
    case EKind::Integer:
        return static_cast<double>(std::get<std::int64_t>(_Value));
    case EKind::Float:
        return std::get<float>(_Value);
    case EKind::Double:
        return std::get<double>(_Value);
    default:
        ThrowWrongKind("a number", *this);
    }
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        ThrowWrongKind("a text", *this);
    }
    return std::get<std::string>(_Value);
}

const Json::ItemList& Json::Items() const {
    if (!IsArray()) {
        ThrowWrongKind("an array", *this);
    }
    return std::get<ItemList>(_Value);
}

Json::ItemList& Json::Items() {
    // The cast is sound because this overload runs on a value that is not const.
    return const_cast<ItemList&>(std::as_const(*this).Items());
}

const Json::MemberList& Json::Members() const {
    if (!IsObject()) {
        ThrowWrongKind("an object", *this);
    }
    return std::get<MemberList>(_Value);
}

Json::MemberList& Json::Members() {
    return const_cast<MemberList&>(std::as_const(*this).Members());
}

std::size_t Json::Size() const {
    if (IsArray()) {
        return Items().size();
    }
    return IsObject() ? Members().size() : 0;
}

const Json& Json::At(std::size_t index) const {
    if (index >= Items().size()) {
        throw JsonError("an array of " + std::to_string(Size()) + " has no item " + std::to_string(index));
    }
    return Items()[index];
}

Json& Json::Add(Json item) {
    if (IsNull()) {
        _Value.emplace<ItemList>();
    }
    // `item` is a separate value, so an array can be given a copy of its own item even if it
    // reallocates. The returned reference lasts until the array next grows.
    return Items().emplace_back(std::move(item));
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(Members(), name, &Member::Name);
    return found != Members().end() ? &found->Value : nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json* Json::FindIgnoreCase(std::string_view name) const {
    // A value that is no object has to leave here with null, because `Members()` below would
    // throw.
    if (const Json* exact = Find(name); exact || !IsObject()) {
        return exact;
    }
    const auto found = std::ranges::find_if(Members(), [&](const Member& member) {
        return std::ranges::equal(member.Name, name, {}, ToLowerAscii, ToLowerAscii);
    });
    return found != Members().end() ? &found->Value : nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (!IsObject()) {
        ThrowWrongKind("an object", *this);
    }
    const Json* member = Find(name);
    if (!member) {
        throw JsonError("the member \"" + std::string(name) + "\" is missing");
    }
    return *member;
}

const Json& Json::Get(std::string_view name) const {
    // One shared null that outlives every call, so returning a reference is sound. A missing
    // member and one that is null look alike to the caller.
    static const Json Missing;
    const Json* member = Find(name);
    return member ? *member : Missing;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) {
        _Value.emplace<MemberList>();
    }
    if (Json* member = Find(name)) {
        return *member;
    }
    // For a number, text or other non-object, `Find` gave null and `Members()` throws here.
    // Appending may reallocate, so references to earlier members must not be kept across it.
    return Members().emplace_back(std::string(name), Json()).Value;
}

Json& Json::Set(std::string_view name, Json value) {
    (*this)[name] = std::move(value);
    return *this;
}

bool Json::Remove(std::string_view name) {
    const auto found = std::ranges::find(Members(), name, &Member::Name);
    if (found == Members().end()) {
        return false;
    }
    Members().erase(found);
    return true;
}

bool Json::operator==(const Json& other) const {
    // Tested before the kinds, so that the integer 1 equals the double 1.0.
    if (IsNumber() && other.IsNumber()) {
        return SameNumber(*this, other);
    }
    if (Kind() != other.Kind()) {
        return false;
    }
    switch (Kind()) {
    case EKind::Bool:
        return AsBool() == other.AsBool();
    case EKind::String:
        return AsString() == other.AsString();
    case EKind::Array:
        return Items() == other.Items();
    case EKind::Object:
        return SameMembers(*this, other);
    default:
        return true;
    }
}

} // namespace Engine
