/*
 * Defines the wire forms of flags, texts, dates, durations and raw JSON. Flags and texts are read
 * by the lenient rules of `JsonScalar`, dates and durations through one shared helper, and raw
 * JSON is passed on as it is. None of these forms depends on the settings, so the context goes
 * unused.
 */
#include "engine/json/JsonBinding.h"

namespace Engine {
namespace {

/// ISO 8601 with as many decimals as the value has, and its zone if it has one.
constexpr std::string_view IsoDatePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";

// Null gives `T()`. The two arms meet as an optional, so it is empty only when `TryParse` fails,
// which ends in an error such as "'soon' is not a date".
template <class T>
T ParseOrDefault(const Json& json, const std::string& wanted) {
    const std::optional<T> value = json.IsNull() ? T() : T::TryParse(json.AsString());
    if (!value) {
        throw JsonError("'" + json.AsString() + "' is not " + wanted);
    }
    return *value;
}

} // namespace

void JsonForm<bool>::Read(const Json& json, bool& value, const JsonContext&) {
    value = JsonScalar::ReadBool(json);
}

Json JsonForm<bool>::Write(const bool& value, const JsonContext&) {
    return value;
}

void JsonForm<std::string>::Read(const Json& json, std::string& value, const JsonContext&) {
    value = JsonScalar::ReadText(json);
}

Json JsonForm<std::string>::Write(const std::string& value, const JsonContext&) {
    return value;
}

void JsonForm<DateTime>::Read(const Json& json, DateTime& value, const JsonContext&) {
    value = ParseOrDefault<DateTime>(json, "a date");
}

Json JsonForm<DateTime>::Write(const DateTime& value, const JsonContext&) {
    return value.ToString(IsoDatePattern);
}

void JsonForm<TimeSpan>::Read(const Json& json, TimeSpan& value, const JsonContext&) {
    value = ParseOrDefault<TimeSpan>(json, "a duration");
}

Json JsonForm<TimeSpan>::Write(const TimeSpan& value, const JsonContext&) {
    return value.ToString();
}

void JsonForm<Json>::Read(const Json& json, Json& value, const JsonContext&) {
    value = json;
}

Json JsonForm<Json>::Write(const Json& value, const JsonContext&) {
    return value;
}

} // namespace Engine
