/*
 * Shows one item as a list entry that can be selected. `UpdateData` stores the item and draws
 * either the silhouette or the icon with its level balls, depending on `IsLocked`. Clicks flip
 * `_IsSelected` and tell the owner through the two callbacks. `WhenCreated` has to run before
 * `SetLevel` can light anything, as it collects the balls.
 */
#include "game/building/ship/ShipUnlockElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/UIButtonBase.h"

namespace Vantreel {

REFLECT(ShipUnlockElement, type) {
    type.FIELD(LevelBallsBar).FIELD(CompletedTxt).FIELD(Icon).FIELD(SelectedIcon).FIELD(HiddenTrapIcon);
    type.FIELD(HiddenWeaponeIcon);
}

namespace {

void ShowImage(const Ref<Image>& image, bool show) {
    if (image) {
        image->GetSceneObject().SetActive(show);
    }
}

} // namespace

void ShipUnlockElement::WhenCreated() {
    if (const Ref<UIButtonBase> button = GetComponent<UIButtonBase>()) {
        button->SetOnClickListener({this, &ShipUnlockElement::OnClick});
    }
    _LevelBalls.clear();
    if (!LevelBallsBar) {
        return;
    }
    for (int index = 0; index < LevelBallsBar->ChildCount(); ++index) {
        // A child without "Active" still takes its slot, so that the index keeps matching the
        // level; `SetLevel` skips it.
        _LevelBalls.push_back(LevelBallsBar->GetChild(index).Find("Active"));
    }
}

bool ShipUnlockElement::IsMonoLevelItem() const {
    return !_GameItem || _GameItem->MaxLevel() == 1;
}

// An item above level 0 is unlocked without further checks. At level 0 it depends on whether the
// first level is available to the player, so an item not yet owned at level 1 can still be
// selectable.
bool ShipUnlockElement::IsLocked() const {
    if (!_GameItem) {
        return true;
    }
    if (_GameItem->Level > 0) {
        return false;
    }
    const Shared<ItemLevelData> firstLevel = _GameItem->Config()->Get(0);
    return !firstLevel || !firstLevel->UpdgradeConfig->IsAvailableFor(PlayerProfile::Client(), _GameItem.get());
}

void ShipUnlockElement::SetLevel(int level) {
    // Level 2 lights the balls 0 and 1 and turns the rest off; a level above the number of balls
    // lights them all.
    for (int index = 0; index < std::ssize(_LevelBalls); ++index) {
        if (_LevelBalls[index]) {
            _LevelBalls[index]->GetSceneObject().SetActive(index < level);
        }
    }
}

void ShipUnlockElement::UpdateData(const Shared<InventoryItem>& item) {
    if (item) {
        _GameItem = item;
    }
    if (!_GameItem) {
        return;
    }
    // Both silhouettes go off first, since the entry may have shown another item or a locked state
    // before.
    ShowImage(HiddenTrapIcon, false);
    ShowImage(HiddenWeaponeIcon, false);
    if (IsLocked()) {
        // An item that the profile does not have gets the trap silhouette.
        const Shared<InventoryItem> owned = PlayerProfile::Client().FindInventoryItem(_GameItem->ItemId());
        ShowImage(owned && owned->Type() == EItemType::Weapon ? HiddenWeaponeIcon : HiddenTrapIcon, true);
        if (LevelBallsBar) {
            LevelBallsBar->GetSceneObject().SetActive(false);
        }
        ShowImage(Icon, false);
        ShowImage(SelectedIcon, false);
        return;
    }
    if (LevelBallsBar) {
        LevelBallsBar->GetSceneObject().SetActive(!IsMonoLevelItem());
    }
    ShowImage(Icon, true);
    UpdateSelectedIcon();
    SetLevel(_GameItem->Level);
    const Shared<ItemLevelData> firstLevel = _GameItem->Config()->Get(0);
    if (const auto sprite = firstLevel && Icon ? ContentManager::Load<Sprite>(firstLevel->ItemIcon) : nullptr) {
        Icon->SetSprite(sprite);
    }
    // Uses whatever sprite the icon has now, whether it was just loaded or set earlier.
    if (SelectedIcon && Icon && Icon->GetSprite()) {
        SelectedIcon->SetSprite(Icon->GetSprite());
    }
}

void ShipUnlockElement::OnClick() {
    if (IsLocked()) {
        return;
    }
    const bool wasSelected = std::exchange(_IsSelected, !_IsSelected);
    if (const Callback<void(ShipUnlockElement&)>& callback = wasSelected ? OnUnselected : OnSelected) {
        callback(*this);
    }
    // Comes after the callback, so that an `Unselect` called from within it is respected.
    UpdateSelectedIcon();
}

// Does not call `OnUnselected`; that callback is for clicks.
void ShipUnlockElement::Unselect() {
    _IsSelected = false;
    ShowImage(SelectedIcon, false);
}

void ShipUnlockElement::UpdateSelectedIcon() {
    // An item with a single level shows no selected icon, though its selection and callbacks work
    // as usual.
    ShowImage(SelectedIcon, _IsSelected && !(_GameItem && _GameItem->MaxLevel() == 1));
}

} // namespace Vantreel
