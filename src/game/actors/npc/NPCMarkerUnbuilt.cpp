/*
 * Registers `NPCMarker` without fields and silences the unused private field warning.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/actors/npc/NPCMarker.h"

namespace Vantreel {

REFLECT(NPCMarker, type) {}

} // namespace Vantreel
