/*
 * Follows the level of one inventory item and turns it into a condition that holds below the
 * target level. Starting publishes the item's id in `Tutorial::UpgradeableItem`, looks the item up
 * and subscribes to player state changes, which repeat the lookup. The two checks read that cached
 * item; activation and deactivation switch the arrows and `ActiveButton`, and deactivation also
 * ends the subscription and frees the id.
 */
#include "tutorial/TutorialUpgradeItem.h"

#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"

namespace Vantreel {

REFLECT(TutorialUpgradeItem::Precondition, type) {
    type.FIELD(Item).FIELD(Amount).FIELD(Level);
}

REFLECT(TutorialUpgradeItem, type) {
    type.FIELD(ItemConfig)
        .FIELD(ShouldWaitForFinish)
        .FIELD(TargetLevel)
        .FIELD(TutotrialRewardFlag)
        .FIELD(TutorialArrowsToShow)
        .FIELD(TutorialArrowsUpgrade)
        .FIELD(Preconditions);
}

RESET_STATIC(SceneUnload, TutorialUpgradeItem::ActiveButton);

void TutorialUpgradeItem::WhenStarted() {
    Tutorial::UpgradeableItem = BaseGameItemConfig::IdOf(ItemConfig);
    // The signal only tells of later changes, so the item already owned is looked up here.
    FindGameItem();
    Signal<PlayerStateChangedEvent>::Event += {this, &TutorialUpgradeItem::OnPlayerStateChanged};
}

void TutorialUpgradeItem::WhenDestroyed() {
    StopListening();
}

void TutorialUpgradeItem::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    FindGameItem();
}

// The result is null without a config, and is replaced on each state change, so an item gained
// later is picked up.
void TutorialUpgradeItem::FindGameItem() {
    _GameItem = ItemConfig ? PlayerProfile::Client().FindInventoryItem(ItemConfig) : nullptr;
}

bool TutorialUpgradeItem::IsItemUsable() const {
    return _GameItem && _GameItem->IsValid();
}

// Besides answering, each call updates the upgrade arrow to match whether the item's menu is open,
// as long as the item is below its target.
bool TutorialUpgradeItem::CheckActivation() {
    if (!IsItemUsable() || _GameItem->Level >= TargetLevel) {
        return false;
    }
    if (IsItemMenuVisible(ItemConfig.Get())) {
        TutorialArrow::ShowArrow(TutorialArrowsUpgrade);
    } else {
        TutorialArrow::HideArrow(TutorialArrowsUpgrade);
    }
    return true;
}

bool TutorialUpgradeItem::CheckDeactivation() {
    // An item that cannot be found ends the condition, so the step does not hold on to something
    // that cannot be upgraded.
    if (!IsItemUsable()) {
        return true;
    }
    if (_GameItem->Level >= TargetLevel) {
        return true;
    }
    // With a target of 3, an item at level 2 that is upgrading and whose `NextLevel()` is 3 ends
    // the condition at once, unless the step waits for the finish.
    return !ShouldWaitForFinish && _GameItem->IsUpgrading() && _GameItem->NextLevel() >= TargetLevel;
}

void TutorialUpgradeItem::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    ActiveButton = ItemConfig;
    for (const TutorialArrowId arrow : TutorialArrowsToShow) {
        TutorialArrow::ShowArrow(arrow);
    }
}

void TutorialUpgradeItem::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    ActiveButton = nullptr;
    for (const TutorialArrowId arrow : TutorialArrowsToShow) {
        TutorialArrow::HideArrow(arrow);
    }
    // This arrow is shown by `CheckActivation`, not by `ConditionActivated`, so the loop above
    // does not cover it.
    TutorialArrow::HideArrow(TutorialArrowsUpgrade);
    StopListening();
    Tutorial::UpgradeableItem = GameItemConfigIdentifier::Invalid;
}

void TutorialUpgradeItem::StopListening() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &TutorialUpgradeItem::OnPlayerStateChanged};
}

} // namespace Vantreel
