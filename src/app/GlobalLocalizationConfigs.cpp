/*
 * Registers the data asset of localised texts as a global, which callers reach through a static
 * accessor.
 */
#include "app/GlobalLocalizationConfigs.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(GlobalLocalizationConfigs, type) {}
GLOBAL(GlobalLocalizationConfigs);

Ref<GlobalLocalizationConfigs> GlobalLocalizationConfigs::Instance() {
    NotBuiltYet("GlobalLocalizationConfigs::Instance");
    return Globals<GlobalLocalizationConfigs>::Instance();
}

} // namespace Vantreel
