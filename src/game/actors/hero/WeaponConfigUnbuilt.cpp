/*
 * Weak fallback for WeaponConfig, which gives way to an ordinary definition.
 */
#include "game/actors/hero/WeaponConfig.h"

namespace Vantreel {

REFLECT(WeaponConfig, type) {}

[[gnu::weak]] void WeaponConfig::Preload() const {
    NotBuiltYet("WeaponConfig::Preload");
}

} // namespace Vantreel
