/*
 * Drives a script one step at a time: the head's delay is spent first, then the step runs each
 * frame until it reports completion and leaves the list. Rearming relies on the authored delay
 * being saved before the first countdown changes it.
 */
#include "tutorial/TutorialBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vantreel {

REFLECT(TutorialBase, type) {
    type.FIELD(DelayTime)
        .FIELD(ForceUpdateOnIsland)
        .FIELD(AllowHordeFights)
        .FIELD(AllowIslandHUDButtons)
        .FIELD(AllowBoxButtons)
        .FIELD(AllowCardCollectionButton);
}

bool TutorialBase::CountDownAndRun(float deltaTime) {
    if (!_AuthoredDelayTime) {
        _AuthoredDelayTime = DelayTime;
    }
    DelayTime -= deltaTime;
    // The frame that uses up the delay also runs the step: with 0.1 s left and 0.25 s passed,
    // -0.15 falls through to `Run`.
    if (DelayTime > 0.0f) {
        return false;
    }
    return Run();
}

void TutorialBase::Rearm() {
    // A step that never counted down still holds its authored delay and needs no restoring.
    if (_AuthoredDelayTime) {
        DelayTime = *_AuthoredDelayTime;
    }
    ResetRunState();
}

bool RunHeadAction(std::vector<Ref<TutorialBase>>& actions, float deltaTime) {
    if (actions.empty()) {
        return false;
    }
    // Kept alive and compared by identity: the step may change the list while it runs.
    const Ref<TutorialBase> head = actions.front();
    if (!head->CountDownAndRun(deltaTime)) {
        return false;
    }
    // Emptiness is tested first because the step may have cleared the list, and `front` of an
    // empty vector is undefined.
    if (!actions.empty() && actions.front() == head) {
        actions.erase(actions.begin());
    }
    return true;
}

std::vector<Ref<TutorialBase>> CollectChildActions(const SceneObject& parent) {
    std::vector<Ref<TutorialBase>> actions;
    for (const Ref<Transform>& child : parent.GetTransform().Children()) {
        if (const Ref<TutorialBase> action = child->GetComponent<TutorialBase>()) {
            actions.push_back(action);
        }
    }
    return actions;
}

} // namespace Vantreel
