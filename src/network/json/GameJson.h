#pragma once

#include "engine/json/JsonBinding.h"
#include "framework/Vantreel.h"

/// The game's JSON: server answers and stored texts go through the shared settings, request bodies through none.
/// Usable from any thread. Malformed or unfitting text is a `JsonError`.
namespace Vantreel::GameJson {

/// Resolves "$type" in a closed table: the known types by their short name, any record by a name in the game's
/// namespace, and in both cases only to the declared class or a descendant.
class KnownTypesBinder final : public JsonTypeBinder {
public:
    std::vector<std::string_view> KnownTypes;

    const JsonRecordType* BindToType(std::string_view typeName, const JsonRecordType& declared) const override;
    std::string NameOf(const JsonRecordType& record) const override;
};

JsonSettings CreateSettings();
const JsonSettings& Settings();

/// A blank text stands for null.
Json Parse(std::string_view text);

/// Indented, with the shared settings.
template <class T>
std::string Serialize(const T& object) {
    return JsonBinding::Write(object, Settings()).ToIndentedString();
}

/// Compact; without the settings there are no type names, enums are numbers and dates are ISO 8601.
template <class T>
std::string SerializeObject(const T& object, bool useSettings) {
    return (useSettings ? JsonBinding::Write(object, Settings()) : JsonBinding::Write(object)).ToString();
}

/// Ask for a `Shared` or an optional to tell null or a blank text from a default value.
template <class T>
T Deserialize(std::string_view text) {
    return JsonBinding::Read<T>(Parse(text), Settings());
}

template <JsonRecord T>
void Deserialize(T& object, std::string_view text) {
    JsonBinding::Populate(Parse(text), object, Settings());
}

} // namespace Vantreel::GameJson
