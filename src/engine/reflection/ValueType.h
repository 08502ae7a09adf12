#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/reflection/TypeInfo.h"

#include <array>
#include <limits>
#include <optional>

namespace Engine {

class ContentReader;
class Json;

/// How to reach into the value of a field without knowing its C++ type. Which members are set depends on `Kind`.
///
/// A field can be a bool, a number, a `std::string`, a named enum, a `Ref`, a class with `REFLECTED_VALUE`, or a
/// `std::vector`, `std::array`, `std::optional` or `Shared` of these. Any other type reads itself, through
///
///     bool ReadContent(const Json&, ContentReader&);          // a member, or
///     bool ReadContent(Value&, const Json&, ContentReader&);  // a free function in its namespace
///
/// which answers false when the JSON does not have its form. A `REFLECTED_VALUE` class may have one too, as a short
/// form that fills its fields; when it answers false the fields are read one by one.
struct ValueType {
    enum class EKind { Bool, Integer, Float, Double, String, Enum, Reference, List, Optional, Struct, Custom };

    EKind Kind = EKind::Custom;
    /// For messages. Of a reference, the class that it refers to.
    const std::type_info* CppType = nullptr;

    /// Bool, Integer, Float, Double, String, Enum and Custom.
    void (*Assign)(void* to, const void* from) = nullptr;

    /// Integer and Enum. Setting answers false when the number does not fit.
    bool (*SetInteger)(void* value, std::int64_t number) = nullptr;
    const EnumTable& (*Enum)() = nullptr;

    /// Reference. Setting answers false when the object is of another class.
    Object* (*GetReference)(const void* value) = nullptr;
    bool (*SetReference)(void* value, Object* object) = nullptr;

    /// List and Optional (a list of at most one). Resetting gives `count` default elements, or answers false when a
    /// fixed-size list cannot hold that many.
    const ValueType* Element = nullptr;
    std::size_t (*Count)(const void* value) = nullptr;
    bool (*Reset)(void* value, std::size_t count) = nullptr;
    void* (*At)(void* value, std::size_t index) = nullptr;

    /// Struct; for a Reference, the class that it refers to unless that is an interface.
    const TypeInfo& (*Class)() = nullptr;

    /// Custom, and a Struct with a short form.
    bool (*ReadContent)(void* value, const Json& json, ContentReader& reader) = nullptr;
};

template <class T>
struct ValueTraits;

template <class T>
inline constexpr ValueType ValueTypeOf = ValueTraits<T>::Describe();

template <class T>
struct ValueTraits {
    static constexpr ValueType Describe() {
        ValueType type{.CppType = &typeid(T)};
        if constexpr (requires(T& value, const Json& json, ContentReader& reader) {
                          value.ReadContent(json, reader);
                      }) {
            type.ReadContent = [](void* value, const Json& json, ContentReader& reader) -> bool {
                return static_cast<T*>(value)->ReadContent(json, reader);
            };
        } else if constexpr (requires(T& value, const Json& json, ContentReader& reader) {
                                 ReadContent(value, json, reader);
                             }) {
            type.ReadContent = [](void* value, const Json& json, ContentReader& reader) -> bool {
                return ReadContent(*static_cast<T*>(value), json, reader);
            };
        } else {
            static_assert(Kind() != ValueType::EKind::Custom, "This type cannot be a field: see ValueType");
        }

        type.Kind = Kind();
        if constexpr (Kind() == ValueType::EKind::Struct) {
            type.Class = &T::StaticType;
        } else {
            type.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        if constexpr (Kind() == ValueType::EKind::Enum) {
            type.Enum = &EnumTableOf<T>;
        }
        if constexpr (Kind() == ValueType::EKind::Enum || Kind() == ValueType::EKind::Integer) {
            type.SetInteger = [](void* value, std::int64_t number) {
                return static_cast<std::int64_t>(*static_cast<T*>(value) = static_cast<T>(number)) == number;
            };
        }
        return type;
    }

private:
    static constexpr ValueType::EKind Kind() {
        using enum ValueType::EKind;
        if constexpr (std::is_same_v<T, bool>) {
            return Bool;
        } else if constexpr (std::is_integral_v<T>) {
            return Integer;
        } else if constexpr (std::is_floating_point_v<T>) {
            return std::is_same_v<T, float> ? Float : Double;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return String;
        } else if constexpr (NamedEnum<T>) {
            return Enum;
        } else {
            return Reflected<T> ? Struct : Custom;
        }
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueType Describe() {
        using Target = std::remove_const_t<T>;
        ValueType type{.Kind = ValueType::EKind::Reference, .CppType = &typeid(T)};
        type.GetReference = [](const void* value) {
            return dynamic_cast<Object*>(const_cast<Target*>(static_cast<const Ref<T>*>(value)->Get()));
        };
        type.SetReference = [](void* value, std::conditional_t<true, Object, T>* object) {
            Target* const target = dynamic_cast<Target*>(object);
            *static_cast<Ref<T>*>(value) = target;
            return target || !object;
        };
        if constexpr (Reflected<T>) {
            type.Class = &T::StaticType;
        }
        return type;
    }
};

/// The part that all lists and optionals share; `Access` has `Count`, `Reset` and `At` for `Container`.
template <class Container, class T, class Access>
constexpr ValueType DescribeContainer(ValueType::EKind kind) {
    return {
        .Kind = kind,
        .CppType = &typeid(T),
        .Element = &ValueTypeOf<T>,
        .Count = [](const void* value) -> std::size_t { return Access::Count(*static_cast<const Container*>(value)); },
        .Reset = [](void* value, std::size_t count) { return Access::Reset(*static_cast<Container*>(value), count); },
        .At = [](void* value, std::size_t index) -> void* {
            return &Access::At(*static_cast<Container*>(value), index);
        },
    };
}

template <class T>
struct ValueTraits<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "The elements of std::vector<bool> have no address");

    static std::size_t Count(const std::vector<T>& list) { return list.size(); }
    static T& At(std::vector<T>& list, std::size_t index) { return list[index]; }
    static bool Reset(std::vector<T>& list, std::size_t count) {
        list = std::vector<T>(count);
        return true;
    }
    static constexpr ValueType Describe() {
        return DescribeContainer<std::vector<T>, T, ValueTraits>(ValueType::EKind::List);
    }
};

template <class T, std::size_t Size>
struct ValueTraits<std::array<T, Size>> {
    static std::size_t Count(const std::array<T, Size>&) { return Size; }
    static T& At(std::array<T, Size>& list, std::size_t index) { return list[index]; }
    static bool Reset(std::array<T, Size>& list, std::size_t count) {
        list = std::array<T, Size>();
        return count <= Size;
    }
    static constexpr ValueType Describe() {
        return DescribeContainer<std::array<T, Size>, T, ValueTraits>(ValueType::EKind::List);
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static std::size_t Count(const std::optional<T>& value) { return value ? 1 : 0; }
    static T& At(std::optional<T>& value, std::size_t) { return *value; }
    static bool Reset(std::optional<T>& value, std::size_t count) {
        value = count > 0 ? std::optional<T>(T()) : std::nullopt;
        return count <= 1;
    }
    static constexpr ValueType Describe() {
        return DescribeContainer<std::optional<T>, T, ValueTraits>(ValueType::EKind::Optional);
    }
};

template <class T>
struct ValueTraits<Shared<T>> {
    static std::size_t Count(const Shared<T>& value) { return value ? 1 : 0; }
    static T& At(Shared<T>& value, std::size_t) { return *value; }
    static bool Reset(Shared<T>& value, std::size_t count) {
        value = count > 0 ? MakeShared<T>() : nullptr;
        return count <= 1;
    }
    static constexpr ValueType Describe() {
        return DescribeContainer<Shared<T>, T, ValueTraits>(ValueType::EKind::Optional);
    }
};

/// Copies every stored field of `type` and runs the after-load hooks of nested values, but not those of `type` itself.
/// Each reference is passed through `remap`.
void CopyFields(const TypeInfo& type, void* to, const void* from, const std::function<Object*(Object*)>& remap);

} // namespace Engine
