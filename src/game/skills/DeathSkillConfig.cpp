/*
 * Registers the death skill's three settings with reflection under their member names.
 */
#include "game/skills/DeathSkillConfig.h"

namespace Vantreel {

REFLECT(DeathSkillConfig, type) {
    type.FIELD(Mode).FIELD(RagdollForceMultiplier).FIELD(Dismember);
}

} // namespace Vantreel
