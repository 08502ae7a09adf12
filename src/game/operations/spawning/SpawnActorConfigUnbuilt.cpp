/*
 * Weak definitions of the spawn operation's methods, each passing its own qualified name to
 * NotBuiltYet. At link time an ordinary definition of the same method takes precedence, so the
 * signatures here must match the header.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/spawning/SpawnActorConfig.h"

namespace Vantreel {

REFLECT(SpawnActorTypeConfig, type) {}

REFLECT(SpawnTrapConfig, type) {}

[[gnu::weak]] auto SpawnTrapConfig::Verify(const SpawnActorConfig&) const -> bool {
    NotBuiltYet("SpawnTrapConfig::Verify");
    // False, so a template does not count as suitable if NotBuiltYet returns.
    return {};
}

REFLECT(SpawnPickupConfig, type) {}

REFLECT(SpawnActorConfig, type) {}

[[gnu::weak]] void SpawnActorConfig::GetChildOperations(List&) const {
    NotBuiltYet("SpawnActorConfig::GetChildOperations");
}

[[gnu::weak]] void SpawnActorConfig::Apply(const OperationContext&) {
    // No actor is spawned and OnSpawn is not sent on this path.
    NotBuiltYet("SpawnActorConfig::Apply");
}

[[gnu::weak]] void SpawnActorConfig::OnPreload() {
    NotBuiltYet("SpawnActorConfig::OnPreload");
}

[[gnu::weak]] void SpawnActorConfig::SpawnOn(HashString, const OperationContext&) {
    NotBuiltYet("SpawnActorConfig::SpawnOn");
}

[[gnu::weak]] void SpawnActorConfig::SpawnAt(Vector3, Quaternion, const OperationContext&) {
    NotBuiltYet("SpawnActorConfig::SpawnAt");
}

[[gnu::weak]] auto SpawnActorConfig::Snap(Vector3) const -> Vector3 {
    NotBuiltYet("SpawnActorConfig::Snap");
    return {};
}

} // namespace Vantreel
