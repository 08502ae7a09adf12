/*
 * Runs a scripted sequence built from the components on an object's direct children. On creation
 * it collects actions and conditions in child order; each update then checks the conditions first
 * and runs the head action only if none of them blocks.
 */
#include "tutorial/TutorialActionRunner.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialCondition.h"
#include "tutorial/conditions/TutorialBuildAction.h"
#include "ui/menus/UIManager.h"
#include "ui/shop/offers/TargetedOfferPopUp.h"

namespace Vantreel {

REFLECT(TutorialActionRunner, type) {
    type.FIELD(_RunActions).FIELD(_RunConditions);
}

void TutorialActionRunner::WhenCreated() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const Ref<TutorialBase> action = child->GetComponent<TutorialBase>()) {
            _Actions.push_back(action);
        }
        if (const Ref<TutorialCondition> condition = child->GetComponent<TutorialCondition>()) {
            _Conditions.push_back(condition);
        }
    }
}

void TutorialActionRunner::WhenUpdated() {
    // An active offer pop-up pauses conditions and actions alike.
    if (UIManager::IsActive<TargetedOfferPopUp>(false)) {
        return;
    }
    if (_RunConditions && CheckConditions()) {
        return;
    }
    if (!_RunActions) {
        return;
    }
    RunHeadAction(_Actions, Time::DeltaTime());
}

// The first condition whose `Run` returns true ends the search, so earlier children take
// precedence and later ones are not run in that update. The result says whether that one blocks
// the actions.
bool TutorialActionRunner::CheckConditions() {
    for (int index = 0; index < static_cast<int>(_Conditions.size()); ++index) {
        const Ref<TutorialCondition> condition = _Conditions[static_cast<std::size_t>(index)];
        if (!condition || !condition->Run()) {
            continue;
        }
        // Only a change of condition deactivates the previous one; -1 means none has run yet.
        if (_LastRunCondition != -1 && _LastRunCondition != index) {
            if (const Ref<TutorialCondition> previous = _Conditions[static_cast<std::size_t>(_LastRunCondition)]) {
                previous->Deactivated();
            }
        }
        _LastRunCondition = index;
        return condition->IsBlockingActions();
    }
    return false;
}

bool TutorialActionRunner::HasPendingBuildActions() const {
    if (!_RunConditions) {
        return false;
    }
    // Conditions before the last one run no longer count. With four conditions and a last index of
    // 2, only 2 and 3 are examined; -1 is raised to 0.
    for (std::size_t index = static_cast<std::size_t>(std::max(0, _LastRunCondition)); index < _Conditions.size();
         ++index) {
        const Ref<TutorialCondition>& condition = _Conditions[index];
        // One whose gates do not hold yet is still waited for, as much as one that is playing its steps.
        if (condition && condition->IsActiveAndEnabled() &&
            condition->GetType().IsA(TutorialBuildAction::StaticType()) && !condition->ConditionDisabled()) {
            return true;
        }
    }
    return false;
}

bool TutorialActionRunner::SkipStep() {
    // The last remaining action cannot be skipped.
    if (_Actions.size() < 2) {
        return false;
    }
    const Ref<TutorialBase> head = _Actions.front();
    head->Finish();
    // Erases the head only if `Finish` left it in place; otherwise the following action would be
    // lost too.
    if (!_Actions.empty() && _Actions.front() == head) {
        _Actions.erase(_Actions.begin());
    }
    return true;
}

} // namespace Vantreel
