/*
 * Weak OnPreload, which a strong definition replaces at link time.
 */
#include "game/building/TrapConfig.h"

namespace Vantreel {

REFLECT(TrapConfig, type) {}

[[gnu::weak]] void TrapConfig::OnPreload() {
    NotBuiltYet("TrapConfig::OnPreload");
}

} // namespace Vantreel
