#include "game/actors/npc/NPCMarker.h"

namespace Vantreel {

REFLECT(NPCMarker, type) {}

} // namespace Vantreel
