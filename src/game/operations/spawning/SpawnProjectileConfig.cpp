/*
 * Registers the projectile settings for reflection and gives the spawn operation what it needs of
 * them: the nested operation lists and a check of the template.
 */
#include "game/operations/spawning/SpawnProjectileConfig.h"

#include "game/operations/spawning/Projectile.h"

namespace Vantreel {

REFLECT(SpawnProjectileConfig, type) {
    type.FIELD(Version).FIELD(MovementType).FIELD(Direction).FIELD(Flat).FIELD(Actor).FIELD(Overshoot);
    type.FIELD(Speed).FIELD(Distance).FIELD(Curviness).FIELD(Penetration).FIELD(PenetrationIgnoreFilter);
    type.FIELD(PenetrateShields).FIELD(BlockedByLevel).FIELD(BlockFilter).FIELD(OnBlocked).FIELD(TouchFilter);
    type.FIELD(TouchRadiusOverride).FIELD(OnTouch).FIELD(OnReachedActor).FIELD(OnReachedEnd);
}

// Adds to the list, keeping what SpawnActorConfig has already put in it.
void SpawnProjectileConfig::GetChildOperations(OperationConfig::List& result) const {
    result.insert(result.end(), {OnBlocked, OnTouch, OnReachedEnd, OnReachedActor});
}

// Tests for Projectile itself, as another Actor would not suit.
bool SpawnProjectileConfig::Verify(const SpawnActorConfig& config) const {
    return static_cast<bool>(config.Prefab.Load<Projectile>());
}

} // namespace Vantreel
