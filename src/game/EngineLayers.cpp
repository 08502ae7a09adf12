/*
 * At application start, limits which physics layers two of the layers interact with.
 */
#include "game/EngineLayers.h"

#include "engine/physics/Physics.h"
#include "framework/core/Hooks.h"

namespace Vantreel {

HOOK(ApplicationStartMethod, EngineLayers::SetUpInteractions);

void EngineLayers::SetUpInteractions() {
    Physics::SetLayerInteractions(Ragdoll, ~AllSkillCollidersMask);
    // Navigation triggers meet only one another.
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation));
}

} // namespace Vantreel
