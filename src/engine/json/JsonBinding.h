#pragma once

#include "engine/core/Shared.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonType.h"
#include "engine/scene/DataAsset.h"
#include "engine/time/DateTime.h"

/// Gives the member table of a class that has `JSON_RECORD`; see `JsonMembers` for what it can hold.
///
///     JSON_MEMBERS(BoxItem, json) {
///         json.Extends<BaseGameItem>();
///         json.MEMBER(SlotIndex, "slot");
///         json.MEMBER(OpenedAt, "openedAt", HttpDateTimeConvertor());
///         json.Property("rewards", &BoxItem::Rewards, &BoxItem::SetRewards);
///     }
#define JSON_MEMBERS(Class, json)                                                                                      \
    const ::Engine::JsonRecordType& Class::JsonRecord() {                                                              \
        static const ::Engine::JsonRecordType& record = ::Engine::JsonAccess::Build<Class>();                          \
        static_cast<void>(::Engine::JsonAccess::IsRegistered<Class>);                                                  \
        return record;                                                                                                 \
    }                                                                                                                  \
    void Class::DescribeJson([[maybe_unused]] ::Engine::JsonMembers<Class>& json)

#define MEMBER(field, wireName, ...) Field(wireName, &JsonSelf::field __VA_OPT__(, ) __VA_ARGS__)

namespace Engine {

/// The door to what `JSON_RECORD` declares, in whichever section it stands.
struct JsonAccess {
    template <class T>
    static constexpr bool IsRecord = requires { requires std::same_as<typename T::JsonSelf, T>; };

    template <class T>
    static const JsonRecordType& RecordOf() {
        return T::JsonRecord();
    }

    template <class T>
    static inline const bool IsRegistered = JsonRecordType::Register(typeid(T), &RecordOf<T>);

    /// The table is never freed, since a worker may still be reading when the process ends.
    template <class T>
    static const JsonRecordType& Build() {
        std::shared_ptr<void> (*create)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        auto& record = *new JsonRecordType(typeid(T), create);
        JsonMembers<T> members(record);
        T::DescribeJson(members);
        return record;
    }
};

template <class T>
concept JsonRecord = JsonAccess::IsRecord<T>;

/// The default wire form of `T`: a static `Read` that replaces the value and a static `Write`. If the compiler finds
/// this incomplete, a class lacks `JSON_RECORD`, or the header that gives its form is not included.
template <class T>
struct JsonForm;

template <class T>
const JsonType& JsonTypeOf() {
    static constexpr JsonType description = [] {
        JsonType type{
            .Id = typeid(T),
            .Read = [](const Json& json, void* value,
                       const JsonContext& context) { JsonForm<T>::Read(json, *static_cast<T*>(value), context); },
            .Write =
                [](const void* value, const JsonContext& context) {
                    return JsonForm<T>::Write(*static_cast<const T*>(value), context);
                },
        };
        if constexpr (requires { JsonForm<T>::Describe(type); }) {
            JsonForm<T>::Describe(type);
        }
        return type;
    }();
    return description;
}

/// Binds between JSON and typed values. A value that does not fit is a `JsonError` that names the members above it.
namespace JsonBinding {

template <class T>
T Read(const Json& json, const JsonContext& context) {
    T value{};
    context.Read(json, JsonTypeOf<T>(), &value);
    return value;
}

template <class T>
T Read(const Json& json, const JsonSettings& settings = {}) {
    return Read<T>(json, JsonContext(settings));
}

/// Replaces only the members that the JSON has.
template <JsonRecord T>
void Populate(const Json& json, T& object, const JsonSettings& settings = {}) {
    JsonAccess::RecordOf<T>().Fill(json, &object, JsonContext(settings));
}

template <class T>
Json Write(const T& value, const JsonContext& context) {
    return context.Write(JsonTypeOf<T>(), &value);
}

template <class T>
Json Write(const T& value, const JsonSettings& settings = {}) {
    return Write(value, JsonContext(settings));
}

template <class T>
JsonPointee PointeeOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return object != nullptr ? JsonPointee{&typeid(*object), dynamic_cast<const void*>(object)} : JsonPointee{};
    } else {
        return {&typeid(T), object};
    }
}

} // namespace JsonBinding

/// A converter of one type.
template <class T>
class JsonConverterOf : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const final { return type.Id == typeid(T); }

    bool ReadJson(const Json& json, const JsonType&, void* value, const JsonContext&) const final {
        return Read(json, *static_cast<T*>(value));
    }

    Json WriteJson(const JsonType&, const void* value, const JsonContext&) const final {
        return Write(*static_cast<const T*>(value));
    }

private:
    virtual bool Read(const Json& json, T& value) const = 0;
    virtual Json Write(const T& value) const = 0;
};

/// Builds the member table of `T`. Members are written in the order given, and each may end with a converter.
///
/// A member is a number, bool, text, enum, date, duration, raw `Json` or record, or a `Shared` record, or an optional,
/// list, set or map of those. Null reads as empty or default, except into a plain number, bool or enum; only an
/// optional or a `Shared` writes it.
template <class T>
class JsonMembers {
public:
    explicit JsonMembers(JsonRecordType& record) : _Record(record) {}

    /// Takes over the members and hooks of a base class, and lets "$type" choose `T` where that base is declared.
    template <JsonRecord Base>
    void Extends() {
        _Record.SetBase(JsonAccess::RecordOf<Base>(),
                        [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    template <class Value, class Owner>
    void Field(std::string name, Value Owner::* field, auto... converter) {
        const auto read = [field](const Json& json, void* object, const JsonContext& context) {
            context.Read(json, JsonTypeOf<Value>(), &(static_cast<T*>(object)->*field));
        };
        _Record.Add({std::move(name), read, Writer(field), Keep(std::move(converter)...)});
    }

    /// `get` and `set` are member functions, or functions that take the object first.
    template <class Get>
    void Property(std::string name, Get get, auto set, auto... converter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        _Record.Add({std::move(name), Reader<Value>(set), Writer(get), Keep(std::move(converter)...)});
    }

    /// Written to JSON and passed over when read. `get` may also be a field.
    void WriteOnly(std::string name, auto get, auto... converter) {
        _Record.Add({std::move(name), nullptr, Writer(get), Keep(std::move(converter)...)});
    }

    /// Read from JSON as a `Value` and never written. `set` may also be a field.
    template <class Value>
    void ReadOnly(std::string name, auto set, auto... converter) {
        _Record.Add({std::move(name), Reader<Value>(set), nullptr, Keep(std::move(converter)...)});
    }

    /// Runs after every read of the object, on the reading thread.
    void AfterRead(auto hook) {
        _Record.AddAfterRead([hook](void* object) { std::invoke(hook, *static_cast<T*>(object)); });
    }

    /// Gives the class another form than an object, whatever the settings.
    void ConvertWith(auto converter) { _Record.SetConverter(Keep(std::move(converter))); }

private:
    static std::shared_ptr<const JsonConverter> Keep() { return nullptr; }

    template <std::derived_from<JsonConverter> Converter>
    static std::shared_ptr<const JsonConverter> Keep(Converter converter) {
        return std::make_shared<Converter>(std::move(converter));
    }

    template <class Value, class Set>
    static auto Reader(Set set) {
        return [set](const Json& json, void* object, const JsonContext& context) {
            if constexpr (std::is_member_object_pointer_v<Set>) {
                static_cast<T*>(object)->*set = JsonBinding::Read<Value>(json, context);
            } else {
                std::invoke(set, *static_cast<T*>(object), JsonBinding::Read<Value>(json, context));
            }
        };
    }

    static auto Writer(auto get) {
        return [get](const void* object, const JsonContext& context) {
            return JsonBinding::Write(std::invoke(get, *static_cast<const T*>(object)), context);
        };
    }

    JsonRecordType& _Record;
};

} // namespace Engine

#include "engine/json/JsonForms.h"
