/*
 * Declares a list row that turns an inventory item into three independent visual states plus
 * texts, a progress bar and a price list. The public properties are the bindings to the row's
 * visuals; the private ActivityState members wrap the state properties at creation and are what
 * the code sets and reads afterwards.
 */
#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/PlayerProfileSensitiveListElement.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/items/UIItemDataSetter.h"

namespace Vantreel {

class InventoryItem;
class LocalizeTextAsset;
class UIButtonBase;

/// A row of a ship menu: one of the player's items with its state, its upgrade's price and what it still needs.
/// Tapping it opens the item's information screen.
class ShipUnlockListElement final : public PlayerProfileSensitiveListElement<Shared<InventoryItem>> {
    REFLECTED(ShipUnlockListElement, PlayerProfileSensitiveListElement<Shared<InventoryItem>>);

public:
    // The values skip 2 and 3, so they cannot serve as indexes into a dense array.
    ENUM(EState, Unlocked = 0, Upgrading = 1, MaxLevel = 4, Locked = 5);
    // None marks rows without a requirement display: items that are upgrading or already at their
    // maximum level.
    ENUM(ERequirementStates, None = -1, NoRequirements = 0, Affrodable = 1, NonAffrodable = 2);
    ENUM(EIsUpgradable, None = -1, Upgradable = 0, NonUpgredable = 1);
    /// No state binding uses it.
    ENUM(ERequirementCurrencyStates, None = -1, NoCurrencyRequirement = 0, HasCurrencyRequirement = 1);

    UIItemDataSetter ItemData;
    UIExtensions::Labels RequiredItemText;
    Ref<LocalizeTextAsset> RequiredItemLoca;
    UIExtensions::Labels UpgradingTimeText;
    UIExtensions::Parts<Image> UpgradingProgress;
    Ref<UIList> BuyPriceList;
    ActivityStateProperty<EState> State;
    ActivityStateProperty<ERequirementStates> RequirementStates;
    ActivityStateProperty<EIsUpgradable> UpgradableState;

    EState ShownState() const { return _State.State(); }
    ERequirementStates ShownRequirement() const { return _RequirementStates.State(); }
    bool IsButtonInteractable() const;

    void OnClick();
    void Refresh();
    void UnloadAssets() override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void SetModel(const Shared<InventoryItem>& item) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    void RefreshUpgradeTexts() const;

    // Null until SetModel delivers an item; Refresh and WhenUpdated return early until then.
    Shared<InventoryItem> _Item;
    ActivityState<EState> _State;
    ActivityState<ERequirementStates> _RequirementStates;
    ActivityState<EIsUpgradable> _UpgradableState;
    // Looked up on the row's own object at creation. It may be null, in which case Refresh skips
    // the interactable step.
    Ref<UIButtonBase> _Button;
};

} // namespace Vantreel
