#pragma once

#include "game/actors/hero/WeaponConfig.h"
#include "ui/loadout/TabElement.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class InventoryItem;
class LocalizeTextAsset;

/// The workbench's menu: the player's weapons, to upgrade, under a tab for each weapon category.
class ShipWeaponMenu final : public PlayerProfileSensitiveMenu<ShipWeaponMenu> {
    REFLECTED(ShipWeaponMenu, PlayerProfileSensitiveMenu<ShipWeaponMenu>);

public:
    using EWeaponCategory = WeaponConfig::EWeaponCategory;

    Ref<UIList> ItemsList;
    Ref<UIList> TabList;
    Ref<ScrollView> Scroll;
    Ref<LocalizeTextAsset> HeavyTxt;
    Ref<LocalizeTextAsset> BluntTxt;
    Ref<LocalizeTextAsset> BladeTxt;
    std::vector<TabElement::Model> TabElementsList;

    EWeaponCategory CurrentCategory() const { return _CurrCategory; }
    /// The weapons of the current category, in the menu's order.
    std::vector<Shared<InventoryItem>> ListedItems() const;
    void Refresh();
    void ScrollToStart();
    void OnTabPressed(int selectedCategory);
    void ApplyFilter(EWeaponCategory category);

private:
    void WhenCreated() override;
    void OnShowing() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override { return ItemsList; }
    void FillList();

    std::vector<Shared<InventoryItem>> _Weapons;
    EWeaponCategory _CurrCategory = EWeaponCategory::Heavy;
};

} // namespace Vantreel
