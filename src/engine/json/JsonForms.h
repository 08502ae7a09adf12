/*
 * Maps each supported C++ type to JSON by choosing a `JsonForm` through specialisation and
 * concepts. `JsonTypeOf` wraps the chosen form in a type-erased `JsonType`, and a form's
 * `Describe` adds what converters need to know about the type. Containers hand their elements back
 * to `JsonBinding` or the context, so converters also apply inside them, while records and shared
 * records go on to the member tables.
 */
#pragma once

// The default wire forms of the standard and engine types. Include JsonBinding.h, of which this is the second half.

#include "engine/json/JsonBinding.h"

namespace Engine {

#define ENGINE_DECLARE_JSON_FORM(Type)                                                                                 \
    template <>                                                                                                        \
    struct JsonForm<Type> {                                                                                            \
        static void Read(const Json& json, Type& value, const JsonContext& context);                                   \
        static Json Write(const Type& value, const JsonContext& context);                                              \
    }

// Full specialisations win over the constrained templates below. That matters for bool, which is
// also integral, and for `std::string`, which also fits the list form.
ENGINE_DECLARE_JSON_FORM(bool);
ENGINE_DECLARE_JSON_FORM(std::string);
ENGINE_DECLARE_JSON_FORM(DateTime);
ENGINE_DECLARE_JSON_FORM(TimeSpan);
ENGINE_DECLARE_JSON_FORM(Json);

template <std::integral T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, const JsonContext&) {
        // `ReadInteger` takes its bounds as `std::int64_t`, so the upper one is capped: 255 for
        // `std::uint8_t`, but 9223372036854775807 for `std::uint64_t`, whose own maximum would not
        // fit.
        constexpr auto max =
            std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
        value = static_cast<T>(JsonScalar::ReadInteger(json, std::numeric_limits<T>::min(), max));
    }
    static Json Write(T value, const JsonContext&) { return value; }
};

template <std::floating_point T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, const JsonContext&) {
        value = static_cast<T>(JsonScalar::ReadNumber(json));
    }
    static Json Write(T value, const JsonContext&) { return value; }
};

template <NamedEnum T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, const JsonContext&) {
        value = static_cast<T>(JsonScalar::ReadEnum(json, EnumTableOf<T>()));
    }
    static Json Write(T value, const JsonContext&) { return ToInt(value); }

    // Lets a converter that holds only a `void*` find the enum's names and get or set its value as
    // a number.
    static constexpr void Describe(JsonType& type) {
        type.Enum = &EnumTableOf<T>;
        type.GetEnum = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
        type.SetEnum = [](void* value, std::int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); };
    }
};

template <JsonRecord T>
struct JsonForm<T> {
    // Starting from a fresh `T` gives members missing from the JSON their defaults, where
    // `Populate` keeps what they had. A type that cannot be made or assigned skips this step, so
    // null leaves it as it was.
    static void Read(const Json& json, T& value, const JsonContext& context) {
        // A request body may have only the constructor that fills it.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            value = T();
        }
        if (!json.IsNull()) {
            JsonAccess::RecordOf<T>().Fill(json, &value, context);
        }
    }
    // `PointeeOf` finds the actual class of a polymorphic value, so a derived object behind a `T&`
    // is written by its own table.
    static Json Write(const T& value, const JsonContext& context) {
        return context.WriteObject(JsonBinding::PointeeOf(&value));
    }

    // Stores the getter without calling it: the description is a compile-time constant, while the
    // table is built at run time on first use.
    static constexpr void Describe(JsonType& type) { type.Record = &JsonAccess::RecordOf<T>; }
};

template <JsonRecord T>
struct JsonForm<Shared<T>> {
    static void Read(const Json& json, Shared<T>& handle, const JsonContext& context) {
        Assign(&handle, context.ReadShared(json, JsonAccess::RecordOf<T>()));
    }
    // An empty handle has no object to point at and is written as null.
    static Json Write(const Shared<T>& handle, const JsonContext& context) {
        return context.WriteObject(JsonBinding::PointeeOf(handle.Get()));
    }

    static constexpr void Describe(JsonType& type) {
        type.SharedRecord = &JsonAccess::RecordOf<T>;
        type.Assign = &Assign;
    }

    // `object` must already point at the `T` part, because a cast from `void` adjusts no address.
    // `JsonRecordType::Create` climbs to that part before it returns.
    static void Assign(void* handle, std::shared_ptr<void> object) {
        *static_cast<Shared<T>*>(handle) = std::static_pointer_cast<T>(std::move(object));
    }
};

/// A data asset is written by the table of its actual class. Making one from JSON takes a converter.
template <std::derived_from<DataAsset> T>
struct JsonForm<Ref<T>> {
    static void Read(const Json& json, Ref<T>& asset, const JsonContext&) {
        asset = json.IsNull() ? nullptr : throw JsonError("a data asset cannot be read with these settings");
    }
    static Json Write(const Ref<T>& asset, const JsonContext& context) {
        return context.WriteObject(JsonBinding::PointeeOf(asset.Get()));
    }

    static constexpr void Describe(JsonType& type) { type.AssetReference = &ValueTypeOf<Ref<T>>; }
};

/// The base of the forms that make new elements, which an element without a default constructor rules out.
template <class Form, class Container, class Element>
struct JsonContainerForm {
    // Old elements are dropped before the derived form adds new ones. The test is made at compile
    // time, so a container whose elements cannot be made still compiles and can be written, but
    // reading it fails even for null.
    static void Read(const Json& json, Container& container, const JsonContext& context) {
        if constexpr (std::is_default_constructible_v<Element>) {
            container = Container();
            Form::ReadElements(json, container, context);
        } else {
            throw JsonError("this value can only be written");
        }
    }
};

template <class T>
struct JsonForm<std::optional<T>> : JsonContainerForm<JsonForm<std::optional<T>>, std::optional<T>, T> {
    // Null leaves the optional empty. `context.Read` gives false only when a converter does, and
    // the element just made is then removed, so a converter can turn a value into none.
    static void ReadElements(const Json& json, std::optional<T>& value, const JsonContext& context) {
        if (!json.IsNull() && !context.Read(json, JsonTypeOf<T>(), &value.emplace())) {
            value.reset();
        }
    }
    static Json Write(const std::optional<T>& value, const JsonContext& context) {
        return value ? JsonBinding::Write(*value, context) : Json();
    }
};

template <class T>
concept JsonMap = requires { typename T::mapped_type; } && !JsonRecord<T>;

// Maps and records are ruled out so that a type which fits several descriptions does not make the
// choice of form ambiguous.
template <class T>
concept JsonList = !JsonMap<T> && !JsonRecord<T> &&
                   requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

template <JsonList T>
struct JsonForm<T> : JsonContainerForm<JsonForm<T>, T, typename T::value_type> {
    // The items get the same context, so a converter given to the list member is tried on each of
    // them too. Inserting at the end keeps the order of a sequence, while a set drops an item
    // equal to one it has.
    static void ReadElements(const Json& json, T& list, const JsonContext& context) {
        for (const Json& item : context.ItemsOf(json)) {
            list.insert(list.end(), JsonBinding::Read<typename T::value_type>(item, context));
        }
    }
    static Json Write(const T& list, const JsonContext& context) {
        Json items = Json::Array();
        for (const typename T::value_type& item : list) {
            items.Add(JsonBinding::Write(item, context));
        }
        return context.WriteList(std::move(items));
    }
};

/// A key is anything whose form is a text or a number.
template <JsonMap T>
struct JsonForm<T> : JsonContainerForm<JsonForm<T>, T, typename T::mapped_type> {
    // Keys arrive as texts and go through the form of the key type. With integer keys, "7" and
    // "07" both become 7, and the later entry replaces the earlier one.
    static void ReadElements(const Json& json, T& map, const JsonContext& context) {
        for (const auto& [key, value] : context.EntriesOf(json)) {
            map[JsonBinding::Read<typename T::key_type>(key, context)] =
                JsonBinding::Read<typename T::mapped_type>(value, context);
        }
    }
    static Json Write(const T& map, const JsonContext& context) {
        Json entries = context.NewMap();
        for (const auto& [key, value] : map) {
            // JSON names are texts, so an integer key 7 is first written as a number and then
            // turned into "7".
            entries.Set(JsonScalar::ReadText(JsonBinding::Write(key, context)), JsonBinding::Write(value, context));
        }
        return entries;
    }
};

} // namespace Engine
