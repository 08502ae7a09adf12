/*
 * Registers the pin's fields for reflection and, when applied, hands config and context to the
 * target, provided that it is a living agent.
 */
#include "game/operations/PinConfig.h"

#include "game/actors/Agent.h"

namespace Vantreel {

REFLECT(PinConfig, type) {
    type.FIELD(AttachmentPoint).FIELD(Lifetime).FIELD(AnimationName).FIELD(OnReachedEnd);
}

void PinConfig::Apply(const OperationContext& context) {
    if (const Ref<Agent> agent = context.Target().As<Agent>(); ActorStatic::IsSetAndAlive(agent)) {
        agent->Pin(*this, context);
    }
}

} // namespace Vantreel
