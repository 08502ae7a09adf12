/*
 * Registers the fields of HeroConfig with the reflection system by name; a field left out here is
 * unknown to it.
 */
#include "game/actors/hero/HeroConfig.h"

namespace Vantreel {

REFLECT(HeroConfig, type) {
    type.FIELD(ComboReactionSpeed).FIELD(FastStepReactionSpeed).FIELD(RangedStompMinRange).FIELD(WalkRange);
    type.FIELD(MaxZombieAggroCount).FIELD(PickupRadius).FIELD(ComboInterruptionTimer).FIELD(ExtraCompanionDuration);
    type.FIELD(HunterVisuals).FIELD(UnlimitedDuration);
}

} // namespace Vantreel
