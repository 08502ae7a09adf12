/*
 * Passes the effect's duration to the recharge bar of the target trap; a target that is no Trap is
 * ignored.
 */
#include "game/building/TrapStateEffectController.h"

#include "framework/effects/EffectRoot.h"
#include "game/building/Trap.h"

namespace Vantreel {

REFLECT(TrapStateEffectController, type) {}

void TrapStateEffectController::PlayEffect() {
    if (const Ref<Trap> trap = GetActor(EActorChoice::Target).As<Trap>()) {
        trap->RefreshDisplayRechargeBar(Root->Duration);
    }
}

} // namespace Vantreel
