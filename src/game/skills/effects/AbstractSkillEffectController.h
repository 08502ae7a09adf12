#pragma once

#include "framework/effects/AbstractEffectController.h"
#include "framework/types/HashString.h"

namespace Vantreel {

class Actor;
class AttachmentPoint;

/// One of the actors that a skill effect was played with.
ENUM(EActorChoice, LastSelf, Self, Originator, Target);

/// The base of the effect controllers that act on the actors of the skill, buff or operation that played the effect.
class AbstractSkillEffectController : public AbstractEffectController {
    REFLECTED(AbstractSkillEffectController, AbstractEffectController);

protected:
    Ref<Actor> GetActor(EActorChoice choice) const;
    /// Empty for a missing actor and for the empty name.
    static Ref<AttachmentPoint> FindAttachmentPoint(Ref<Actor> actor, HashString name);
};

} // namespace Vantreel
