/*
 * Registers friction and bounciness as the material's reflected fields.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace Engine {

REFLECT(PhysicsMaterial, type) {
    type.FIELD(Friction).FIELD(Bounciness);
}

} // namespace Engine
