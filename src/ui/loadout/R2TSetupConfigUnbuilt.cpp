/*
 * Registers the set-up types without fields; the two lifecycle overrides only pass their own names
 * to `NotBuiltYet`.
 */
#include "ui/loadout/R2TSetupConfig.h"

namespace Vantreel {

REFLECT(R2TSetupConfig, type) {}
REFLECT(R2TSetupConfig::SetupData, type) {}
REFLECT(R2TSetupConfig::GameItemSetupPair, type) {}
REFLECT(R2TSetupConfigHolder, type) {}

void R2TSetupConfig::WhenEnabled() {
    NotBuiltYet("R2TSetupConfig::WhenEnabled");
}

void R2TSetupConfigHolder::WhenCreated() {
    NotBuiltYet("R2TSetupConfigHolder::WhenCreated");
}

} // namespace Vantreel
