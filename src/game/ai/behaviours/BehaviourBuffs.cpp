/*
 * Adds a list of buffs to an actor, with that actor as the operation's context, and ends them
 * again by category.
 */
#include "game/ai/behaviours/BehaviourBuffs.h"

#include "game/actors/Actor.h"
#include "game/operations/BuffConfig.h"

namespace Vantreel {

void BehaviourBuffs::Add(Actor& actor, std::span<const Ref<BuffConfig>> buffs) {
    for (const Ref<BuffConfig>& buff : buffs) {
        actor.AddBuff_FromBuffConfig(*buff, OperationContext(actor));
    }
}

void BehaviourBuffs::Cancel(Actor& actor, std::span<const Ref<BuffConfig>> buffs) {
    for (const Ref<BuffConfig>& buff : buffs) {
        // Goes by category, so other buffs of that category are affected too.
        actor.CancelOrSuppressBuffsOfCategory(buff->Category, 0.0f, false);
    }
}

} // namespace Vantreel
