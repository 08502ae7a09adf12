/*
 * Weak fallbacks for the filter values, replaced at link time by ordinary definitions.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/FilterValues.h"

namespace Vantreel {

[[gnu::weak]] auto FilterValues::ToString() const -> std::string {
    NotBuiltYet("FilterValues::ToString");
    return {};
}

[[gnu::weak]] auto AssetFilter::ToString() const -> std::string {
    NotBuiltYet("AssetFilter::ToString");
    return {};
}

REFLECT(ScriptedFilter, type) {}

// `GetFilter` passes this empty value on as its scripted condition.
[[gnu::weak]] auto ScriptedFilter::EnumValue() const -> Value {
    NotBuiltYet("ScriptedFilter::EnumValue");
    return {};
}

} // namespace Vantreel
