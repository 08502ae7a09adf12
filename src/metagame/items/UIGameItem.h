#pragma once

#include "metagame/items/ItemReference.h"

namespace Vantreel {

struct ItemLevelData;

/// A widget's view of an item: a level and an amount of its own to show, and a snapshot that tells what has changed
/// since the last `Sync`. It never writes to the item.
///
/// `useProfileItemLevel` takes level and amount from the item as it is now, rather than from this view.
class UIGameItem {
public:
    /// As the next level: whatever follows `Level`.
    static constexpr int FollowLevel = -1;

    ItemReference GameItemRef;

    UIGameItem() = default;
    explicit UIGameItem(Shared<BaseGameItem> item);

    Shared<BaseGameItem> Item() const { return GameItemRef.Item(); }
    bool IsValid() const { return Item() != nullptr; }

    int Level() const { return _Level; }
    void SetLevel(int level) { _Snapshot.Level = _Level = level; }
    int Amount() const { return _Amount; }
    void SetAmount(int amount) { _Snapshot.Amount = _Amount = std::max(amount, 0); }
    int NextLevel() const { return _NextLevel == FollowLevel ? _Level + 1 : _NextLevel; }
    void SetNextLevel(int level) { _NextLevel = level; }

    void Sync(bool useProfileItemLevel);
    bool IsLocked(bool useProfileItemLevel) const;
    /// It was locked at the last `Sync`, and is no longer.
    bool IsUnlocked(bool useProfileItemLevel) const {
        return _Snapshot.Level == 0 && IsLevelDirty(useProfileItemLevel);
    }

    bool IsDirty(bool useProfileItemLevel) const;
    // These throw when they need the item and it is gone.
    bool IsLevelDirty(bool useProfileItemLevel) const;
    bool IsAmountDirty(bool useProfileItemLevel) const;
    bool IsUpgradeDirty() const;
    bool IsUnconfirmedUnlockDirty() const;

    /// Every level is presented by the default entry. Empty without a linked item, and for a level that cannot be.
    Shared<ItemLevelData> GetItemDataForLevel(int level) const;
    Shared<ItemLevelData> GetItemData(int levelOffset = 0) const { return GetItemDataForLevel(_Level + levelOffset); }

    /// Both show the same item, or none.
    bool operator==(const UIGameItem& other) const;

private:
    /// What the last `Sync` saw.
    struct ItemCachedData {
        int Level = 0;
        int Amount = 0;
        GameItemIdentifier ItemId;
        bool IsUpgrading = false;
        bool HasUnconfirmedUpgrade = false;
    };

    int _NextLevel = FollowLevel;
    int _Level = 0;
    int _Amount = 0;
    ItemCachedData _Snapshot;
};

} // namespace Vantreel
