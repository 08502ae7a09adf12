/*
 * Weak fallback definitions for the zombie config's methods: the linker prefers an ordinary
 * definition of the same method, so these serve only a program linked without one, where each
 * passes its name to `NotBuiltYet`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/actors/zombie/ZombieConfig.h"

namespace Vantreel {

REFLECT(ZombieAggroConfig, type) {}

REFLECT(ZombieConfig, type) {}

[[gnu::weak]] auto ZombieConfig::AggroConfig() const -> Ref<ZombieAggroConfig> {
    NotBuiltYet("ZombieConfig::AggroConfig");
    return {};
}

[[gnu::weak]] auto ZombieConfig::IsDiscovered() const -> bool {
    NotBuiltYet("ZombieConfig::IsDiscovered");
    return {};
}

[[gnu::weak]] void ZombieConfig::DiscoverType(bool) const {
    NotBuiltYet("ZombieConfig::DiscoverType");
}

[[gnu::weak]] void ZombieConfig::OnPreload() {
    NotBuiltYet("ZombieConfig::OnPreload");
}

} // namespace Vantreel
