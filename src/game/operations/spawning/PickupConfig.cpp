/*
 * Registers the pickup's fields for reflection: the skill tag, the two times, and the animations
 * and effects of its phases from spawning to being attracted.
 */
#include "game/operations/spawning/PickupConfig.h"

namespace Vantreel {

REFLECT(PickupConfig, type) {
    type.FIELD(Tag).FIELD(LifeTime).FIELD(WarningTime).FIELD(ActiveEffect).FIELD(CollectedEffect);
    type.FIELD(SpawnAnimationStateName).FIELD(SpawnEffect).FIELD(IdleAnimationStateName).FIELD(IdleEffect);
    type.FIELD(WarningAnimationStateName).FIELD(WarningEffect).FIELD(ExpiredAnimationStateName).FIELD(ExpiredEffect);
    type.FIELD(AttractAnimationStateName).FIELD(AttractEffect);
}

} // namespace Vantreel
