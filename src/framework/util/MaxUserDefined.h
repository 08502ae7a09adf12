#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Properties that a model carries from its authoring tool, as lines of "key=value".
struct MaxUserDefinedValue {
    REFLECTED_VALUE(MaxUserDefinedValue);

    std::string RawValue;

    bool HasKey(std::string_view key) const { return Find(key).has_value(); }
    std::string GetValue(std::string_view key) const { return GetString(key); }
    std::string GetString(std::string_view key, std::string_view defaultTo = {}) const;

    // These read the same on every device, and give the default for a value that does not parse.
    float GetFloat(std::string_view key, float defaultTo = 0) const;
    int GetInt(std::string_view key, int defaultTo = 0) const;
    bool GetBool(std::string_view key, bool defaultTo = false) const;

private:
    std::optional<std::string> Find(std::string_view key) const;
};

/// Holds a model's authored properties, such as the speeds of its walk and run cycles.
class MaxUserDefined final : public SceneBehaviour {
    REFLECTED(MaxUserDefined, SceneBehaviour);

public:
    MaxUserDefinedValue Value;
};

} // namespace Vantreel
