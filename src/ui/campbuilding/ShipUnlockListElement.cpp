/*
 * Shows one inventory item as a list row and keeps it in step with the player's profile. SetModel
 * stores the item and Refresh derives everything visible from it: the main state, the requirement
 * state, the price list and whether the button reacts. Player state changes run Refresh again,
 * while WhenUpdated only advances the countdown of a running upgrade. The state wrappers are built
 * in WhenCreated and have to exist before Refresh can set them.
 */
#include "ui/campbuilding/ShipUnlockListElement.h"

#include "app/config/GlobalTutorialConfig.h"
#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/loadout/GameItemMainInfoScreen.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

REFLECT(ShipUnlockListElement, type) {
    type.FIELD(ItemData)
        .FIELD(RequiredItemText)
        .FIELD(RequiredItemLoca)
        .FIELD(UpgradingTimeText)
        .FIELD(UpgradingProgress)
        .FIELD(BuyPriceList)
        .FIELD(State)
        .FIELD(RequirementStates)
        .FIELD(UpgradableState)
        .HANDLER(OnClick);
}

// Wraps the three state properties before the first SetState on them. The closing Refresh does
// nothing as long as no item has been set.
void ShipUnlockListElement::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<EState>(State);
    _RequirementStates = ActivityState<ERequirementStates>(RequirementStates);
    _UpgradableState = ActivityState<EIsUpgradable>(UpgradableState);
    _State.SetState(EState::Locked);
    _RequirementStates.SetState(ERequirementStates::Affrodable);
    _Button = GetComponent<UIButtonBase>();
    Refresh();
}

// A null item leaves the row's visuals as they were, because Refresh returns at once. An item
// whose config names a tutorial arrow also registers the row's arrow under that id, so the
// tutorial can point at this row.
void ShipUnlockListElement::SetModel(const Shared<InventoryItem>& item) {
    _Item = item;
    Refresh();
    const Ref<GameItemConfig> config = item ? item->Config() : nullptr;
    if (config && config->TutorialArrowId != TutorialArrowId::Arrow_Invalid) {
        // The search includes inactive children, so an arrow that is currently hidden is found as
        // well.
        if (const Ref<TutorialArrow> arrow = GetComponentInChildren<TutorialArrow>(EInactive::Include)) {
            arrow->Register(config->TutorialArrowId);
        }
    }
}

void ShipUnlockListElement::Refresh() {
    if (!_Item) {
        return;
    }
    const InventoryItem& item = *_Item;
    if (item.Config()) {
        GetSceneObject().SetName(item.Config()->GetName());
    }
    ItemData.Set(item);
    // Card items rise by their cards; only the others have a price for an upgrade over time.
    const PurchaseCost costs = item.IsGachaCard() ? item.GetUpgradeGachaCost()
                                                  : item.GetCosts(InventoryItem::PurchaseAction::UpgradeItemOverTime);
    // Upgrading is tested before locked, so an item that is both shows its countdown. The texts
    // are filled here at once instead of waiting for the next WhenUpdated.
    if (item.IsUpgrading()) {
        _RequirementStates.SetState(ERequirementStates::NoRequirements);
        _State.SetState(EState::Upgrading);
        RefreshUpgradeTexts();
    } else if (item.IsLocked()) {
        _State.SetState(EState::Locked);
    } else {
        _State.SetState(item.IsMaxLevel() ? EState::MaxLevel : EState::Unlocked);
    }
    _UpgradableState.SetState(item.DoesUpgradeExist() ? EIsUpgradable::Upgradable : EIsUpgradable::NonUpgredable);
    // None remains for items that are upgrading or at their maximum level; the block below
    // replaces it for the rest.
    _RequirementStates.SetState(ERequirementStates::None);
    if (!item.IsUpgrading() && !item.IsMaxLevel()) {
        const std::size_t requirements = costs.LevelRequirements.size();
        const PurchaseCost::LevelRequirement unmet = costs.FindFirstUnfulfilledLevelRequirement();
        // With two level requirements both met there is no unmet item, which gives Affrodable. An
        // empty requirement list gives NoRequirements, and one unmet requirement gives
        // NonAffrodable and names the item that is lacking.
        if (!unmet.Item && requirements >= 1) {
            _RequirementStates.SetState(ERequirementStates::Affrodable);
        } else if (requirements == 0) {
            _RequirementStates.SetState(ERequirementStates::NoRequirements);
        } else {
            _RequirementStates.SetState(ERequirementStates::NonAffrodable);
            const std::string name = unmet.Item ? unmet.Item->Name() : std::string();
            // A required level of 0 or 1 just means owning the item, so the text carries only its
            // name. For level 3 the label's default text gets both the name and the 3.
            if (unmet.Level < 2) {
                UIExtensions::SetFormat(RequiredItemText, RequiredItemLoca, name);
            } else {
                UIExtensions::SetDefaultLocaWithArgs(RequiredItemText, {name, unmet.Level});
            }
        }
    }
    if (BuyPriceList) {
        BuyPriceList->Show(costs.SpendableCosts);
    }
    if (_Button && !item.IsUpgrading()) {
        // Outside a tutorial every row is tappable, also one that a tutorial greyed out before.
        _Button->SetInteractable(IsButtonInteractable());
    }
}

// Decides whether a tap may open the item during a tutorial. If the tutorial names an upgradeable
// item, only the row with that ConfigId reacts. Otherwise the camp level decides: with a threshold
// of 3, rows are off at level 2 and on from level 3.
bool ShipUnlockListElement::IsButtonInteractable() const {
    if (!Tutorial::IsTutorialActive() || !_Item) {
        return true;
    }
    if (Tutorial::UpgradeableItem.IsValid()) {
        return _Item->ConfigId == Tutorial::UpgradeableItem;
    }
    return PlayerProfile::Client().CampLevel() >= GlobalTutorialConfig::Instance()->CampVisitUnlockCampLevel;
}

// Needs a non-null _Item, which both callers check first. The bar fills as the normalized time
// falls: 0.25 gives a fill of 0.75.
void ShipUnlockListElement::RefreshUpgradeTexts() const {
    UIExtensions::SetText(UpgradingTimeText, UIGameUtils::ToStringDynamicDHHMMSS_Localized(
                                                 _Item->UpgradeTimeLeft(), nullptr, /*hideLowerNumberIfZero=*/true));
    UIExtensions::SetFillAmount(UpgradingProgress, 1.0f - _Item->UpgradeTimeNormalized());
}

void ShipUnlockListElement::WhenUpdated() {
    // Tests the shown state, not the item, so the countdown runs until a Refresh moves the row out
    // of Upgrading.
    if (_Item && _State.State() == EState::Upgrading) {
        RefreshUpgradeTexts();
    }
}

void ShipUnlockListElement::OnClick() {
    GameItemMainInfoScreen::Show({.Item = _Item, .IsComeFromMenu = true});
}

void ShipUnlockListElement::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // Rows that are not active skip the work.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void ShipUnlockListElement::UnloadAssets() {
    if (Application::IsPlaying()) {
        ItemData.UnloadAssets();
    }
}

} // namespace Vantreel
