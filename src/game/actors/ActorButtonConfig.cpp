/*
 * Registers the fields of ActorButtonConfig for reflection, so a field added to the class needs an
 * entry here as well.
 */
#include "game/actors/ActorButtonConfig.h"

namespace Vantreel {

REFLECT(ActorButtonConfig, type) {
    type.FIELD(InteractRadius).FIELD(InteractOffset).FIELD(ZombieRadius);
    type.FIELD(InteractableOnlyWhileSkillIdle).FIELD(InteractableOnlyWhileNoComa);
    type.FIELD(SkillTag).FIELD(SkillExecutedBy).FIELD(MoveIntoSkillRange).FIELD(CancelAutoAttack);
    type.FIELD(AttachmentPoint).FIELD(ButtonPrefab);
}

} // namespace Vantreel
