/*
 * Plays a list of child steps from inside the activation test. The children are collected once at
 * creation; after that `CheckActivation` tests the gates and runs the head of the list, and
 * `CheckDeactivation` in the header waits for the same list to be empty. Closed gates therefore
 * pause the steps without dropping them.
 */
#include "tutorial/conditions/TutorialBuildAction.h"

#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

REFLECT(TutorialBuildAction, type) {
    type.FIELD(_CheckTrapCounts)
        .FIELD(_ExpectedBarricadeCount)
        .FIELD(_ExpectedTrapCount)
        .FIELD(_CheckExactTrapCounts)
        .FIELD(_ExactBarricadeCount)
        .FIELD(_ExactTrapCount)
        .FIELD(_CheckUpgradedItem)
        .FIELD(_ItemConfig)
        .FIELD(_TargetLevel)
        .FIELD(_CheckUpgradedTrap);
}

void TutorialBuildAction::WhenCreated() {
    TutorialBuild::WhenCreated();
    _Actions.reserve(8);
    for (const Ref<TutorialBase>& action : CollectChildActions(GetSceneObject())) {
        _Actions.push_back(action);
    }
}

// Switched-on gates are joined by "and"; one that is switched off puts no demand on the state.
// With none switched on, the steps play at once.
bool TutorialBuildAction::GatesHold() const {
    if (_CheckTrapCounts &&
        (Tutorial::TrapCount < _ExpectedTrapCount || Tutorial::BarricadeCount < _ExpectedBarricadeCount)) {
        return false;
    }
    if (_CheckExactTrapCounts &&
        (Tutorial::TrapCount != _ExactTrapCount || Tutorial::BarricadeCount != _ExactBarricadeCount)) {
        return false;
    }
    if (_CheckUpgradedItem) {
        // Without the item the gate stays open: there is nothing that could have been upgraded.
        const Shared<InventoryItem> item =
            _ItemConfig ? PlayerProfile::Client().GetInventoryItem(_ItemConfig->ConfigId) : nullptr;
        if (item && item->Level == _TargetLevel) {
            return false;
        }
    }
    return !(_CheckUpgradedTrap && Tutorial::TrapUpgraded);
}

// The list is tested after the run, so a call that empties it already returns false. Calling this
// has effects: it advances the head step by one frame's time, so an extra call in the same frame
// would advance it twice.
bool TutorialBuildAction::CheckActivation() {
    if (!GatesHold()) {
        return false;
    }
    RunHeadAction(_Actions, Time::DeltaTime());
    return !_Actions.empty();
}

} // namespace Vantreel
