/*
 * Weak definition that yields to a strong one when both are linked.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/EngineLayers.h"

namespace Vantreel {

[[gnu::weak]] void EngineLayers::SetUpInteractions() {
    NotBuiltYet("EngineLayers::SetUpInteractions");
}

} // namespace Vantreel
