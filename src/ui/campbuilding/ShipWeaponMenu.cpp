/*
 * Lists the player's weapons for one category at a time, with tabs to switch between them.
 * FillList reloads the weapons into _Weapons and passes on to ApplyFilter, which marks the active
 * tab and shows the matching subset. A tab press goes straight to ApplyFilter and works on the
 * weapons already loaded.
 */
#include "ui/campbuilding/ShipWeaponMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "ui/campbuilding/ShipMenuLists.h"
#include "ui/menus/UIList.h"
#include "ui/menus/items/UIItemSortingUtils.h"

namespace Vantreel {

REFLECT(ShipWeaponMenu, type) {
    type.FIELD(ItemsList).FIELD(TabList).FIELD(Scroll).FIELD(HeavyTxt).FIELD(BluntTxt).FIELD(BladeTxt);
}

namespace {

// Reads the category from the weapon config of the item's default level. If any link of that chain
// is absent the result is None, which matches none of the three tabs.
WeaponConfig::EWeaponCategory CategoryOf(const InventoryItem& item) {
    const Shared<ItemLevelData> level = item.Config() ? item.Config()->Default() : nullptr;
    const Ref<WeaponConfig> weapon = level ? level->Config.As<WeaponConfig>() : nullptr;
    return weapon ? weapon->Category : WeaponConfig::EWeaponCategory::None;
}

} // namespace

void ShipWeaponMenu::WhenCreated() {
    Super::WhenCreated();
    // Each tab's index is the number of its category, which is what lets OnTabPressed cast the
    // pressed index straight back.
    const Callback<void(int)> select{this, &ShipWeaponMenu::OnTabPressed};
    TabElementsList = {TabElement::Model(ToInt(EWeaponCategory::Heavy), HeavyTxt, select, 0),
                       TabElement::Model(ToInt(EWeaponCategory::Blunt), BluntTxt, select, 0),
                       TabElement::Model(ToInt(EWeaponCategory::Blade), BladeTxt, select, 0)};
}

std::vector<Shared<InventoryItem>> ShipWeaponMenu::ListedItems() const {
    std::vector<Shared<InventoryItem>> items;
    for (const Shared<InventoryItem>& weapon : _Weapons) {
        if (weapon && CategoryOf(*weapon) == _CurrCategory) {
            items.push_back(weapon);
        }
    }
    return UIItemSortingUtils::SortInventoryItems(items);
}

void ShipWeaponMenu::FillList() {
    _Weapons = ShipMenuLists::ItemsOf(EItemType::Weapon);
    ApplyFilter(_CurrCategory);
}

void ShipWeaponMenu::ApplyFilter(EWeaponCategory category) {
    // Keeps the old category for the comparison below. Going from Heavy to Blade scrolls to the
    // start, while a refill with the same category leaves the player's scroll position alone.
    const EWeaponCategory previous = std::exchange(_CurrCategory, category);
    for (TabElement::Model& tab : TabElementsList) {
        tab.IsActive = tab.TabIdx == ToInt(category);
    }
    if (TabList) {
        TabList->Show(TabElementsList);
    }
    ShipMenuLists::Show(ItemsList.Get(), ListedItems());
    if (previous != category) {
        ScrollToStart();
    }
}

void ShipWeaponMenu::OnTabPressed(int selectedCategory) {
    ApplyFilter(static_cast<EWeaponCategory>(selectedCategory));
    SoundManager::Play(GlobalSoundConfig::Instance()->TabTapSound, Vector3());
}

void ShipWeaponMenu::Refresh() {
    FillList();
}

void ShipWeaponMenu::ScrollToStart() {
    ShipMenuLists::ScrollToStart(Scroll.Get());
}

void ShipWeaponMenu::OnShowing() {
    Super::OnShowing();
    FillList();
}

void ShipWeaponMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // Reloads only while the menu is visible; OnShowing fills it on the next opening.
    if (IsActiveAndEnabled()) {
        FillList();
        ShipMenuLists::CollectUncollected(EItemType::Weapon);
    }
}

} // namespace Vantreel
