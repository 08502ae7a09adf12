#pragma once

#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

/// Every item configuration of the game design package, and what follows from seeing them together. It is built on
/// first use, and again after an application restart. Main thread only.
class GameItemsLibrary {
public:
    /// One level of one item.
    struct ItemLevel {
        Ref<BaseGameItemConfig> Config;
        int Level = 0;

        bool operator==(const ItemLevel&) const = default;
    };

    static constexpr std::string_view ConfigDirectory = "Assets/GameDesign/GameItems/";

    static GameItemsLibrary& Instance();
    static const std::vector<Ref<BaseGameItemConfig>>& AllItems() { return Instance().Entries(); }
    static std::vector<Ref<BaseGameItemConfig>> FindAll(const std::function<bool(const BaseGameItemConfig&)>& match);

    /// In load order.
    const std::vector<Ref<BaseGameItemConfig>>& Entries() const { return _Entries; }
    int Count() const { return static_cast<int>(_Entries.size()); }
    Ref<BaseGameItemConfig> operator[](int index) const { return _Entries.at(index); }

    Ref<BaseGameItemConfig> GetItem(const GameItemConfigIdentifier& itemId) const;
    int GetItemCount(EItemType type) const;
    /// Positions count the entries of one type, from 0.
    Ref<BaseGameItemConfig> GetItemByPosition(int position, EItemType type) const;
    /// Also 0 for an unknown id.
    int GetItemPosition(const GameItemConfigIdentifier& itemId, EItemType type) const;

    /// The item of the last hero that may carry the weapon.
    Ref<BaseGameItemConfig> GetHeroForWeapon(Ref<BaseGameItemConfig> weaponConfig) const;
    /// The sum of the levels that other items must reach before this one is available.
    int GetSortingKey(Ref<BaseGameItemConfig> itemConfig) const;

    /// What becomes available when an item reaches a level, each item once per level that it has; null for nothing.
    const std::vector<ItemLevel>* GetUnlockedItems(Ref<BaseGameItemConfig> itemProvidedUnlock, int level) const;
    /// The first level of `inventoryItemConfig` among those.
    std::optional<int> IsWillbeUnlocked(Ref<BaseGameItemConfig> inventoryItemConfig,
                                        Ref<BaseGameItemConfig> itemProvidedUnlock, int level) const;

private:
    void Init();
    void BuildWeaponHeroTable();
    void BuildSortingKeyTable();
    void BuildItemUnlocksTable();

    static inline Shared<GameItemsLibrary> _instance;

    std::vector<Ref<BaseGameItemConfig>> _Entries;
    OrderedMap<Ref<BaseGameItemConfig>, Ref<BaseGameItemConfig>> _WeaponHeroTable;
    OrderedMap<Ref<BaseGameItemConfig>, int> _GameItemSortingKeyTables;
    OrderedMap<ItemLevel, std::vector<ItemLevel>> _UnlocksPerGameItemTable;
};

} // namespace Vantreel
