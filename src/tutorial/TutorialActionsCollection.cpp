/*
 * Plays the child steps in order once `StartTutorial` is called. Each update hands the list to
 * `RunHeadAction`, so one step at most completes per frame.
 */
#include "tutorial/TutorialActionsCollection.h"

#include "engine/scene/SceneObject.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

REFLECT(TutorialActionsCollection, type) {}

void TutorialActionsCollection::StartTutorial() {
    for (const Ref<TutorialBase>& action : CollectChildActions(GetSceneObject())) {
        _Actions.push_back(action);
    }
    _IsActive = true;
    Started();
}

void TutorialActionsCollection::WhenUpdated() {
    if (!_IsActive) {
        return;
    }
    if (_Actions.empty()) {
        // Cleared before the callback, so that `Finished` may start the tutorial again without the
        // new run being switched off.
        _IsActive = false;
        Finished();
        return;
    }
    RunHeadAction(_Actions, Time::DeltaTime());
}

} // namespace Vantreel
