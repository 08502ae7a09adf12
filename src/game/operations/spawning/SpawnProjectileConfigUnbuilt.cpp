/*
 * Weak definitions for the projectile settings, which report their names through NotBuiltYet and
 * give way to ordinary definitions at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/spawning/SpawnProjectileConfig.h"

namespace Vantreel {

REFLECT(SpawnProjectileConfig, type) {}

[[gnu::weak]] void SpawnProjectileConfig::GetChildOperations(OperationConfig::List&) const {
    NotBuiltYet("SpawnProjectileConfig::GetChildOperations");
}

[[gnu::weak]] auto SpawnProjectileConfig::Verify(const SpawnActorConfig&) const -> bool {
    NotBuiltYet("SpawnProjectileConfig::Verify");
    // False, so the template counts as unsuitable.
    return {};
}

} // namespace Vantreel
