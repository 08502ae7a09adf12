/*
 * Prints filter values and works out which scripted condition an asset stands for.
 */
#include "game/operations/FilterValues.h"

namespace Vantreel {

std::string FilterValues::ToString() const {
    return Format("{0} {1} {2}", ActorConfig, ActorType, ActiveBuffCategories);
}

std::string AssetFilter::ToString() const {
    return Format("{0} {1}", Values, ScriptedFilter);
}

REFLECT(ScriptedFilter, type) {}

ScriptedFilter::Value ScriptedFilter::EnumValue() const {
    // The name is looked up once, and later calls reuse the stored value.
    if (!_EnumValue) {
        _EnumValue = Value(Name());
    }
    return *_EnumValue;
}

} // namespace Vantreel
