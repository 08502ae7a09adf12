/*
 * Tests a sound parameter by identity against the request's list and the global one; a null
 * parameter fails even while both lists are empty.
 */
#include "framework/audio/SoundParameter.h"

namespace Vantreel {

REFLECT(SoundParameter, type) {}

bool SoundParameter::IsMatch(Ref<SoundParameter> param) {
    const bool isUnrestricted = Params.empty() && GlobalParams.empty();
    return param && (isUnrestricted || IsMatch(param, Params) || IsMatch(param, GlobalParams));
}

bool SoundParameter::IsMatch(Ref<SoundParameter> param, const std::vector<Ref<SoundParameter>>& table) {
    return std::ranges::find(table, param) != table.end();
}

} // namespace Vantreel
