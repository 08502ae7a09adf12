/*
 * Weak definition of the consumable's preloading, replaced at link time by an ordinary one if
 * present.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/ConsumableConfig.h"

namespace Vantreel {

REFLECT(ConsumableConfig, type) {}

[[gnu::weak]] void ConsumableConfig::PreloadVFX() const {
    NotBuiltYet("ConsumableConfig::PreloadVFX");
}

REFLECT(ConsumablePrefab, type) {}

} // namespace Vantreel
