#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/json/Json.h"

// The untyped half of JSON binding: what converters and the typed fronts of JsonBinding.h work with. All of it is
// immutable once built, so any thread may read and write at once.

namespace Engine {

class JsonContext;
class JsonRecordType;
struct ValueType;

/// An object that a handle leads to, as its actual class.
struct JsonPointee {
    const std::type_info* Type = nullptr;
    const void* Object = nullptr;
};

/// How the values of one C++ type are read and written when no converter takes them.
struct JsonType {
    const std::type_info& Id;
    void (*Read)(const Json& json, void* value, const JsonContext& context);
    Json (*Write)(const void* value, const JsonContext& context);

    /// Set for an enum.
    const EnumTable& (*Enum)() = nullptr;
    std::int64_t (*GetEnum)(const void* value) = nullptr;
    void (*SetEnum)(void* value, std::int64_t number) = nullptr;

    /// Set for a record.
    const JsonRecordType& (*Record)() = nullptr;

    /// Set for a `Shared` record. `Assign` takes a pointer to the declared class.
    const JsonRecordType& (*SharedRecord)() = nullptr;
    void (*Assign)(void* handle, std::shared_ptr<void> object) = nullptr;

    /// Set for a `Ref` to a data asset.
    const ValueType* AssetReference = nullptr;
};

/// Gives some types another wire form, for one member, one class or one set of settings. May run on any thread.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    /// A converter of `T` also serves the `T` inside an optional, a list or a map.
    virtual bool CanConvert(const JsonType& type) const = 0;

    /// False when the JSON stands for no value: an optional then becomes empty, and a plain value stays as it was left.
    virtual bool ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext& context) const = 0;
    virtual Json WriteJson(const JsonType& type, const void* value, const JsonContext& context) const = 0;
};

/// Translates between the "$type" texts of a peer and records.
class JsonTypeBinder {
public:
    virtual ~JsonTypeBinder() = default;

    /// The record that `typeName` means among `declared` and its descendants; none fails the read.
    virtual const JsonRecordType* BindToType(std::string_view typeName, const JsonRecordType& declared) const = 0;
    virtual std::string NameOf(const JsonRecordType& record) const = 0;
};

/// The options of a read or write. The defaults give enums as numbers, ISO 8601 dates and no type names.
struct JsonSettings {
    /// The first that accepts a type holds, unless the member or the class has a converter of its own.
    std::vector<std::shared_ptr<const JsonConverter>> Converters;

    /// With a binder, every object and list is written with "$type", and "$type" chooses the class of a `Shared`.
    std::shared_ptr<const JsonTypeBinder> Binder;
};

/// The member table of one class.
class JsonRecordType {
public:
    using Getter = const JsonRecordType& (*)();
    using Upcast = void* (*)(void* object);

    struct Member {
        std::string Name;
        /// Either is empty for a member that travels one way only.
        std::function<void(const Json& json, void* object, const JsonContext& context)> Read;
        std::function<Json(const void* object, const JsonContext& context)> Write;
        std::shared_ptr<const JsonConverter> Converter;
    };

    /// Enters a class in the closed table that "$type" and actual classes are looked up in. Runs before `main`.
    static bool Register(const std::type_info& type, Getter getter);
    static const JsonRecordType* Find(const std::type_info& type);

    /// `create` is null for a class that is abstract or has no default constructor.
    JsonRecordType(const std::type_info& type, std::shared_ptr<void> (*create)());

    /// The class's name without namespaces.
    const std::string& Name() const { return _Name; }
    const JsonConverter* Converter() const { return _Converter.get(); }

    /// This record or the ancestor or descendant of that name, if there is one.
    const JsonRecordType* FindBase(std::string_view name) const;
    const JsonRecordType* FindDerived(std::string_view name) const;

    /// Reads the members that the object has, in its order and whatever their case, and then runs the hooks.
    void Fill(const Json& json, void* object, const JsonContext& context) const;
    Json Write(const void* object, const JsonContext& context) const;

    /// A new, filled object of this class, as a pointer to its `base` part. Throws if it cannot be one.
    std::shared_ptr<void> Create(const Json& json, const JsonRecordType& base, const JsonContext& context) const;

    void SetBase(const JsonRecordType& base, Upcast upcast);
    void SetConverter(std::shared_ptr<const JsonConverter> converter) { _Converter = std::move(converter); }
    /// Takes the place of an inherited member of the same name.
    void Add(Member member);
    void AddAfterRead(std::function<void(void* object)> hook) { _AfterRead.push_back(std::move(hook)); }

private:
    bool IsOrDerivesFrom(const JsonRecordType& base) const;
    const Member* FindMember(std::string_view name) const;

    std::string _Name;
    std::shared_ptr<void> (*_Create)();
    const JsonRecordType* _Base = nullptr;
    Upcast _Upcast = nullptr;
    std::vector<Member> _Members;
    std::vector<std::function<void(void*)>> _AfterRead;
    std::shared_ptr<const JsonConverter> _Converter;
};

/// The place that a read or write has reached: its settings, and the converter of the member it is in.
class JsonContext {
public:
    static constexpr std::string_view TypeMember = "$type";
    static constexpr std::string_view ValuesMember = "$values";

    explicit JsonContext(const JsonSettings& settings) : _Settings(&settings) {}

    const JsonSettings& Settings() const { return *_Settings; }

    /// Throws when nested so deep that the objects must form a cycle.
    JsonContext ForMember(const JsonConverter* converter) const;

    /// Goes through the converter that takes the type, if any does. False: see `JsonConverter::ReadJson`.
    bool Read(const Json& json, const JsonType& type, void* value) const;
    Json Write(const JsonType& type, const void* value) const;

    /// Null is an empty list or map, and type names are passed over.
    std::span<const Json> ItemsOf(const Json& list) const;
    std::span<const Json::Member> EntriesOf(const Json& map) const;
    Json WriteList(Json items) const;
    Json NewMap() const;

    /// A new object of the class that "$type" names, else of `declared`; empty for null.
    std::shared_ptr<void> ReadShared(const Json& json, const JsonRecordType& declared) const;
    /// Writes by the table of the object's actual class, which must have one.
    Json WriteObject(JsonPointee pointee) const;

private:
    const JsonConverter* ConverterFor(const JsonType& type) const;

    const JsonSettings* _Settings;
    const JsonConverter* _MemberConverter = nullptr;
    int _Depth = 0;
};

/// Plain values, read as leniently as peers write them: "12" is a number and 12 a text.
namespace JsonScalar {

bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadNumber(const Json& json);
/// Null reads as the empty text.
std::string ReadText(const Json& json);
/// Any number, or a member's name in any case.
std::int64_t ReadEnum(const Json& json, const EnumTable& table);

} // namespace JsonScalar

} // namespace Engine
