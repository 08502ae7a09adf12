/*
 * Registers the death skill configuration with reflection, without describing its fields.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/DeathSkillConfig.h"

namespace Vantreel {

REFLECT(DeathSkillConfig, type) {}

} // namespace Vantreel
