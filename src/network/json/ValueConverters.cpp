/*
 * Converts enums, durations and identifier texts between JSON and their C++ values. Both enum
 * converters write through the same WriteJson and differ in reading: the strict one leaves it to
 * the type, the tolerant one searches the enum's table and falls back. The tolerant converter and
 * the one for durations store a value even when they return false.
 */
#include "network/json/ValueConverters.h"

#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

std::optional<std::int64_t> FindByName(const EnumTable& table, std::string_view name) {
    for (const EnumTable::Member& member : table.Members()) {
        // Case is ignored, and the first match in table order wins.
        if (Strings::EqualsIgnoreCase(member.Name, name)) {
            return member.Value;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> FindMember(const EnumTable& table, const Json& json) {
    if (json.IsString()) {
        return FindByName(table, json.AsString());
    }
    // A number counts only if a member has that value. A string such as "2" never gets here, as it
    // is compared with the names.
    return json.IsInteger() && table.IsDefined(json.AsInt64()) ? std::optional(json.AsInt64()) : std::nullopt;
}

} // namespace

bool Kq3vStringEnumConverter::ReadJson(const Json& json, const JsonType& type, void* value,
                                       const JsonContext& context) const {
    type.Read(json, value, context);
    return true;
}

Json Kq3vStringEnumConverter::WriteJson(const JsonType& type, const void* value, const JsonContext&) const {
    return type.Enum().ToString(type.GetEnum(value));
}

bool TolerantEnumConverter::ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext&) const {
    const EnumTable& table = type.Enum();
    const std::optional<std::int64_t> member = FindMember(table, json);
    // In an enum with A = 1 and B = 2, the number 7 stores 1 and returns false. The last fallback
    // needs a table with at least one member.
    type.SetEnum(value, member ? *member : FindByName(table, "Unknown").value_or(table.Members().front().Value));
    return member.has_value();
}

bool TimeSpanConverter::Read(const Json& json, TimeSpan& span) const {
    std::string text = JsonScalar::ReadText(json);
    // Removes quotes wherever they stand, so the text reads alike with or without the inner pair
    // that Write adds.
    std::erase(text, '"');
    span = TimeSpan::TryParse(text).value_or(TimeSpan::Zero());
    // Only null returns false; a text that does not parse returns true with a zero span.
    return !json.IsNull();
}

Json TimeSpanConverter::Write(const TimeSpan& span) const {
    return '"' + span.ToString() + '"';
}

std::optional<std::string> ReadIdentifierText(const Json& json) {
    if (json.IsNull()) {
        return std::nullopt;
    }
    Dbg::Verify(json.IsString());
    return json.AsString();
}

} // namespace Vantreel
