/*
 * Exposes the push's settings and its three child lists, and starts the push on a living target
 * agent; other targets are left alone. The work itself is done by `Push`.
 */
#include "game/operations/PushConfig.h"

#include "game/actors/Agent.h"
#include "game/operations/Push.h"

namespace Vantreel {

REFLECT(PushConfig, type) {
    type.FIELD(Version).FIELD(Knockdown).FIELD(LookDirection).FIELD(Direction).FIELD(Actor).FIELD(Overshoot);
    type.FIELD(DirectionOffset).FIELD(MirrorOffsetOverLastSelf).FIELD(MaxDistance).FIELD(Distance).FIELD(Speed);
    type.FIELD(KnockdownDuration).FIELD(Penetration).FIELD(PenetrationIgnoreFilter).FIELD(BlockFilter);
    type.FIELD(LevelIsBlocking).FIELD(TouchFilter).FIELD(TouchRadiusOverride);
    type.FIELD(OnTouch).FIELD(OnBlocked).FIELD(OnReachedEnd);
}

// Goes by the configured flag alone. An agent immune to knockdowns gets the standing limits
// instead, so its slide can differ from this prediction.
float PushConfig::ClampDuration(float duration) const {
    return Push::ClampDuration(duration, Knockdown);
}

void PushConfig::GetChildOperations(List& result) const {
    result.insert(result.end(), {OnTouch, OnReachedEnd, OnBlocked});
}

void PushConfig::Apply(const OperationContext& context) {
    if (const Ref<Agent> agent = context.Target().As<Agent>(); ActorStatic::IsSetAndAlive(agent)) {
        agent->Push(*this, context.RunOn(agent));
    }
}

} // namespace Vantreel
