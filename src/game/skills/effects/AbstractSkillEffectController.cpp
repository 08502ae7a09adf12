/*
 * Looks up the actors and attachment points that skill effects work on, taking the actors from the
 * parameters the effect was played with.
 */
#include "game/skills/effects/AbstractSkillEffectController.h"

#include "framework/effects/EffectParameterCollection.h"
#include "game/actors/Actor.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(AbstractSkillEffectController, type) {}

Ref<Actor> AbstractSkillEffectController::GetActor(EActorChoice choice) const {
    using namespace EffectParameterNames;
    // Indexed by the value of `EActorChoice`, so both must keep the same order. `at` throws for a
    // value beyond the last.
    constexpr std::array names{LastSelfActor, SelfActor, OriginatorActor, TargetActor};
    return Parameters().TryGetObject<Actor>(names.at(ToInt(choice)));
}

Ref<AttachmentPoint> AbstractSkillEffectController::FindAttachmentPoint(Ref<Actor> actor, HashString name) {
    return actor && !HashString::IsNullOrEmpty(name) ? actor->FindAttachmentPoint(name) : nullptr;
}

} // namespace Vantreel
