#include "framework/util/MaxUserDefined.h"

#include "engine/text/Strings.h"

namespace Vantreel {

REFLECT(MaxUserDefinedValue, type) {
    type.FIELD(RawValue);
}

REFLECT(MaxUserDefined, type) {
    type.FIELD(Value);
}

std::optional<std::string> MaxUserDefinedValue::Find(std::string_view key) const {
    const std::string prefix = std::string(key) + '=';
    for (const std::string& rawLine : Strings::Split(RawValue, '\n')) {
        if (const std::string line = Strings::TrimStart(rawLine); line.starts_with(prefix)) {
            return line.substr(prefix.size());
        }
    }
    return std::nullopt;
}

std::string MaxUserDefinedValue::GetString(std::string_view key, std::string_view defaultTo) const {
    return Find(key).value_or(std::string(defaultTo));
}

float MaxUserDefinedValue::GetFloat(std::string_view key, float defaultTo) const {
    return Strings::TryParseFloat(GetValue(key)).value_or(defaultTo);
}

int MaxUserDefinedValue::GetInt(std::string_view key, int defaultTo) const {
    return Strings::TryParseInt(GetValue(key)).value_or(defaultTo);
}

bool MaxUserDefinedValue::GetBool(std::string_view key, bool defaultTo) const {
    return Strings::TryParseBool(GetValue(key)).value_or(defaultTo);
}

} // namespace Vantreel
