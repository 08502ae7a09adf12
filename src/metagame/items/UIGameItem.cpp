/*
 * Copies an item's state into a view and later compares the two to tell whether a widget must be
 * redrawn. `Sync` takes the snapshot, and the dirty checks measure the item or the view's own
 * values against it. Call `Sync` again after redrawing, or the same change is reported once more.
 */
#include "metagame/items/UIGameItem.h"

#include "metagame/items/BaseGameItem.h"

namespace Vantreel {

UIGameItem::UIGameItem(Shared<BaseGameItem> item) : GameItemRef(std::move(item)) {
    Sync(true);
}

void UIGameItem::Sync(bool useProfileItemLevel) {
    const Shared<BaseGameItem> item = Item();
    if (!item) {
        return;
    }
    if (useProfileItemLevel) {
        SetLevel(item->Level);
        SetAmount(item->Amount());
    }
    // The snapshot keeps the item's raw amount, while `SetAmount` raises negative ones to 0. An
    // item at -5 thus shows 0, yet does not count as changed.
    _Snapshot = {
        .Level = _Level,
        .Amount = useProfileItemLevel ? item->Amount() : _Amount,
        .ItemId = item->ItemId(),
        .IsUpgrading = item->IsUpgrading(),
        .HasUnconfirmedUpgrade = item->HasUnconfirmedUpgrade(),
    };
}

bool UIGameItem::IsLocked(bool useProfileItemLevel) const {
    return useProfileItemLevel ? IsValid() && Item()->IsLocked() : _Level == 0;
}

bool UIGameItem::IsDirty(bool useProfileItemLevel) const {
    // Validity is tested first, because the checks after it dereference the item.
    if (!IsValid() || Item()->ItemId() != _Snapshot.ItemId || IsUpgradeDirty() || IsUnconfirmedUnlockDirty()) {
        return true;
    }
    return useProfileItemLevel && (IsLevelDirty(true) || IsAmountDirty(true));
}

bool UIGameItem::IsLevelDirty(bool useProfileItemLevel) const {
    return _Snapshot.Level != (useProfileItemLevel ? Item()->Level : _Level);
}

bool UIGameItem::IsAmountDirty(bool useProfileItemLevel) const {
    return _Snapshot.Amount != (useProfileItemLevel ? Item()->Amount() : _Amount);
}

bool UIGameItem::IsUpgradeDirty() const {
    return _Snapshot.IsUpgrading != Item()->IsUpgrading();
}

bool UIGameItem::IsUnconfirmedUnlockDirty() const {
    return _Snapshot.HasUnconfirmedUpgrade != Item()->HasUnconfirmedUpgrade();
}

Shared<ItemLevelData> UIGameItem::GetItemDataForLevel(int level) const {
    const Shared<BaseGameItem> item = Item();
    // The level only decides whether there is data: -1 gives none, while 12 with a maximum of 10
    // passes.
    if (!item || !item->Config() || std::min(level, item->MaxLevel()) < 0) {
        return nullptr;
    }
    return item->GetItemData();
}

bool UIGameItem::operator==(const UIGameItem& other) const {
    const Shared<BaseGameItem> mine = Item();
    const Shared<BaseGameItem> theirs = other.Item();
    return mine && theirs ? mine->ItemId() == theirs->ItemId() : !mine && !theirs;
}

} // namespace Vantreel
