/*
 * Builds the runner object for test scripts and resets the savegame's tutorial flags before steps
 * book new ones.
 */
#include "tutorial/steps/TutorialScript.h"

#include "metagame/api/ServerSavegame.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

TutorialScript::TutorialScript(std::string name)
    : Runner(SceneObject::Create(std::move(name))->AddComponent<TutorialActionsCollection>()) {}

void ClearTutorialFlags() {
    ServerSavegame::Load();
    TutorialTracker::UnsetAll();
}

} // namespace Vantreel
