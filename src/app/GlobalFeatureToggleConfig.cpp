/*
 * Registers the data asset of feature switches as a global, which callers reach through a static
 * accessor.
 */
#include "app/GlobalFeatureToggleConfig.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(GlobalFeatureToggleConfig, type) {}
GLOBAL(GlobalFeatureToggleConfig);

Ref<GlobalFeatureToggleConfig> GlobalFeatureToggleConfig::Instance() {
    NotBuiltYet("GlobalFeatureToggleConfig::Instance");
    return Globals<GlobalFeatureToggleConfig>::Instance();
}

} // namespace Vantreel
