/*
 * Weak PlayEffect that calls NotBuiltYet with its own name; a strong definition replaces it at
 * link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/TrapStateEffectController.h"

namespace Vantreel {

REFLECT(TrapStateEffectController, type) {}

[[gnu::weak]] void TrapStateEffectController::PlayEffect() {
    NotBuiltYet("TrapStateEffectController::PlayEffect");
}

} // namespace Vantreel
