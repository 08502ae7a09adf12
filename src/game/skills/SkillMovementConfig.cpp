/*
 * Describes the fields of the movement settings for reflection and hands their three operation
 * lists on, for preloading and as child operations; a new list has to be added to both methods.
 */
#include "game/skills/SkillMovementConfig.h"

namespace Vantreel {

REFLECT(SkillMovementConfig, type) {
    type.FIELD(GeneratePath).FIELD(UseAnimRootMotion).FIELD(Direction).FIELD(Overshoot).FIELD(PassThrough);
    type.FIELD(PassThroughPadding).FIELD(Distance).FIELD(Speed).FIELD(ProgressCurve).FIELD(InterruptedByLevel);
    // Assets stored with the field name `CollisionFilter` fill `TouchFilter`.
    type.FIELD(InterruptFilter).FIELD(TouchFilter).Formerly("CollisionFilter").FIELD(TouchRadiusOverride);
    type.FIELD(OnTouch).FIELD(OnReachedActor).FIELD(OnReachedEnd);
}

void SkillMovementConfig::Preload() const {
    for (const Ref<OperationList>& operations : {OnTouch, OnReachedActor, OnReachedEnd}) {
        OperationConfigStatics::Preload(operations);
    }
}

void SkillMovementConfig::GetChildOperations(OperationConfig::List& result) const {
    result.insert(result.end(), {OnTouch, OnReachedEnd, OnReachedActor});
}

} // namespace Vantreel
