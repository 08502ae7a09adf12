/*
 * Holds two conditions about boosting traps. The first guides the player with arrows and a selling
 * block, and ends on the shared mark `Tutorial::TrapUpgraded`. The second shows nothing itself: it
 * looks up a camp item of the current level, keeps it in `_CampItem` and compares its boost level
 * with a target. A player-state signal repeats that lookup, so the checks read a recent item
 * without searching the profile themselves.
 */
#include "tutorial/conditions/TutorialBuildBoost.h"

#include "framework/signals/Signal.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"

namespace Vantreel {

REFLECT(TutorialBuildBoostTrap, type) {
    type.FIELD(_TrapConfig).FIELD(_TargetBoostLevel).FIELD(_TutorialFinishedFlag);
}

REFLECT(TutorialBoostTrap, type) {
    type.FIELD(_ItemConfig).FIELD(_ShouldWaitForFinish).FIELD(_TargetBoostLevel);
}

namespace {

using enum TutorialArrowId;

} // namespace

// The first boost

bool TutorialBuildBoostTrap::CheckActivation() {
    // With `None` there is no flag that could close the condition, so `TrapUpgraded` alone
    // decides.
    const bool flagOpen =
        _TutorialFinishedFlag == ETutorialFlags::None || !TutorialTracker::IsSet(_TutorialFinishedFlag);
    return flagOpen && !Tutorial::TrapUpgraded;
}

bool TutorialBuildBoostTrap::CheckDeactivation() {
    return Tutorial::TrapUpgraded;
}

// Each missing link, from the trap-placing state to the item of the current object, gives false.
// With a target of 1, an item at boost level 0 can pass and one at level 1 cannot. Without
// `_TrapConfig` the kind of trap does not matter.
bool TutorialBuildBoostTrap::IsBoostableRelevant() const {
    const Ref<GS_TrapPlacing> trapPlacing = GS_TrapPlacing::Instance();
    const Ref<BuildableManager> buildables = trapPlacing ? trapPlacing->BuildingManager() : nullptr;
    if (!buildables) {
        return false;
    }
    const Ref<BuildableObject> buildable = buildables->CurrentObject().BuildableObject;
    const Shared<CampItem> item = buildable ? buildable->GameItem() : nullptr;
    if (!item || !item->IsBoostAffordableFor(PlayerProfile::Client()) || item->BoostLevel >= _TargetBoostLevel) {
        return false;
    }
    return !_TrapConfig || buildables->IsTrapSelected(_TrapConfig);
}

// The first two arrows show whatever is selected; the other two need a selection that can be
// boosted now. Without one the selling block is lifted again, so the player can still sell other
// traps.
void TutorialBuildBoostTrap::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    TrapEditOverheadUI::IsTrapSellingBlocked = true;
    TutorialArrow::ShowArrow(Arrow_B02_UpgradeButton);
    TutorialArrow::ShowArrow(Arrow_UpgradeTurret);
    if (IsBoostableRelevant()) {
        TutorialArrow::ShowArrow(Arrow_B03_UpgradeTrap);
        TutorialArrow::ShowArrow(Arrow_B03_TrapInfoUpgradeButton);
    } else {
        TutorialArrow::HideArrow(Arrow_B03_UpgradeTrap);
        TutorialArrow::HideArrow(Arrow_B03_TrapInfoUpgradeButton);
        TrapEditOverheadUI::IsTrapSellingBlocked = false;
    }
    // Active from its first frame, whatever its delay.
    _IsActive = true;
}

void TutorialBuildBoostTrap::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    TrapEditOverheadUI::IsTrapSellingBlocked = false;
    TutorialArrow::HideArrow(Arrow_B02_UpgradeButton);
    TutorialArrow::HideArrow(Arrow_UpgradeTurret);
    TutorialArrow::HideArrow(Arrow_B03_UpgradeTrap);
    TutorialArrow::HideArrow(Arrow_B03_TrapInfoUpgradeButton);
    // The flag is set before the save is requested. Once it is set, `CheckActivation` refuses to
    // start this condition again.
    if (_TutorialFinishedFlag != ETutorialFlags::None) {
        TutorialTracker::Set({_TutorialFinishedFlag});
        TutorialTracker::SendTutorialStepFinished(EnumName(_TutorialFinishedFlag));
        ServerSavegame::Save();
    }
    _IsActive = false;
}

// Waiting for a boost level

void TutorialBoostTrap::WhenStarted() {
    FindCampItem();
    Signal<PlayerStateChangedEvent>::Event += {this, &TutorialBoostTrap::OnPlayerStateChanged};
}

void TutorialBoostTrap::FindCampItem() {
    if (!_ItemConfig) {
        return;
    }
    const std::string levelGuid = LevelInstance::GetCurrentLevelGUID();
    const std::vector<Shared<CampItem>> campItems = PlayerProfile::Client().GetCampItems(levelGuid);
    // Searching from the back lets the first match end the loop: with matches at positions 1 and
    // 4, the item at 4 is kept. Null entries are skipped.
    for (auto item = campItems.rbegin(); item != campItems.rend(); ++item) {
        if (*item && (*item)->ConfigId == _ItemConfig->ConfigId) {
            _CampItem = *item;
            return;
        }
    }
}

bool TutorialBoostTrap::CheckActivation() {
    return _CampItem && _CampItem->IsValid() && _CampItem->BoostLevel < _TargetBoostLevel;
}

// When waiting for the finish, this is the exact opposite of `CheckActivation`, so a missing or
// invalid item also ends the wait. Otherwise a missing item keeps it going, and a running upgrade
// counts as one level: with a target of 3, an item at level 2 that is upgrading is enough, one at
// level 1 is not.
bool TutorialBoostTrap::CheckDeactivation() {
    if (_ShouldWaitForFinish) {
        return !_CampItem || !_CampItem->IsValid() || _CampItem->BoostLevel >= _TargetBoostLevel;
    }
    if (!_CampItem) {
        return false;
    }
    // The boost under way counts.
    if (_CampItem->IsUpgrading() && _CampItem->BoostLevel + 1 >= _TargetBoostLevel) {
        return true;
    }
    return _CampItem->BoostLevel >= _TargetBoostLevel;
}

// From here on player-state changes no longer refresh `_CampItem`; later checks read the item
// found last.
void TutorialBoostTrap::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    Signal<PlayerStateChangedEvent>::Event -= {this, &TutorialBoostTrap::OnPlayerStateChanged};
}

} // namespace Vantreel
