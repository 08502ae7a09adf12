/*
 * Keeps the show-once marks of tutorial steps in the device preferences. Writing and reading share
 * `Key`, so renaming a step object or its parent loses the mark, and steps with the same pair of
 * names share one.
 */
#include "tutorial/steps/dialogue/TutorialShowOnce.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"

namespace Vantreel::TutorialShowOnce {

std::string Key(const SceneObject& stepObject) {
    const Ref<Transform> parent = stepObject.GetTransform().Parent();
    if (!parent) {
        return Format("UnknownTutorialPart.{0}", stepObject.Name());
    }
    return Format("{0}.{1}", parent->GetSceneObject().Name(), stepObject.Name());
}

bool IsWritten(const SceneObject& stepObject) {
    // A key that was never written reads as 0, which means not shown yet.
    return Preferences::GetInt(Key(stepObject), 0) == 1;
}

void Write(const SceneObject& stepObject) {
    Preferences::SetInt(Key(stepObject), 1);
    Preferences::Save();
}

} // namespace Vantreel::TutorialShowOnce
