/*
 * Loads the item configurations below one content directory and derives lookup tables from them:
 * weapon to hero, item to sorting key, and provider level to the item levels it unlocks. The first
 * call to Instance() does all of this, and later queries only read the results. Single items are
 * found by scanning the entries, so load order decides positions and which of several matches is
 * returned.
 */
#include "metagame/items/GameItemsLibrary.h"

#include "framework/content/ContentManager.h"
#include "framework/core/ResetStatics.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

/// The levels that other items must reach before an item can be upgraded.
PurchaseCost::Table RequiredLevelsOf(const BaseGameItemConfig& config) {
    // Only the default entry is consulted. An item without one, or without an upgrade config
    // there, requires nothing.
    const Shared<ItemLevelData> entry = config.Default();
    if (!entry || !entry->UpdgradeConfig) {
        return {};
    }
    const auto& requirements = entry->UpdgradeConfig->AvailabilityRequirements();
    // The requirements are evaluated against the local player's profile, so that must be reachable
    // while the library is being built.
    return ItemPurchaseConfig::CollectPurchaseCosts(PlayerProfile::Client(), nullptr, requirements).Levels;
}

} // namespace

// Do not keep references or pointers into the library across a restart, since the instance that
// owns the entries and tables is dropped.
RESET_STATIC(ApplicationRestart, GameItemsLibrary::_instance);

GameItemsLibrary& GameItemsLibrary::Instance() {
    if (!_instance) {
        // Stored first, since a requirement may consult the library; dropped on failure, so that none is half built.
        _instance = MakeShared<GameItemsLibrary>();
        try {
            _instance->Init();
        } catch (...) {
            _instance = nullptr;
            // The caller sees the failure, and the next call to Instance() starts over with a new
            // library.
            throw;
        }
    }
    return *_instance;
}

std::vector<Ref<BaseGameItemConfig>>
GameItemsLibrary::FindAll(const std::function<bool(const BaseGameItemConfig&)>& match) {
    std::vector<Ref<BaseGameItemConfig>> found;
    std::ranges::copy_if(AllItems(), std::back_inserter(found), [&](const auto& config) { return match(*config); });
    return found;
}

Ref<BaseGameItemConfig> GameItemsLibrary::GetItem(const GameItemConfigIdentifier& itemId) const {
    const auto found = std::ranges::find_if(_Entries, [&](const auto& config) { return config->ConfigId == itemId; });
    return found != _Entries.end() ? *found : nullptr;
}

int GameItemsLibrary::GetItemCount(EItemType type) const {
    return static_cast<int>(std::ranges::count(_Entries, type, &BaseGameItemConfig::Type));
}

Ref<BaseGameItemConfig> GameItemsLibrary::GetItemByPosition(int position, EItemType type) const {
    for (const Ref<BaseGameItemConfig>& config : _Entries) {
        // The position is lowered only for entries of the wanted type. For position 1 among weapon
        // A, a trap and weapon B, A lowers it to 0, the trap is skipped and B is returned.
        if (config->Type == type && position-- == 0) {
            return config;
        }
    }
    return nullptr;
}

int GameItemsLibrary::GetItemPosition(const GameItemConfigIdentifier& itemId, EItemType type) const {
    const auto found = std::ranges::find(_Entries, itemId, &BaseGameItemConfig::ConfigId);
    if (found == _Entries.end()) {
        return 0;
    }
    // Counts the entries of that type before the found one. With the item's own type this is the
    // inverse of GetItemByPosition().
    return static_cast<int>(std::ranges::count(_Entries.begin(), found, type, &BaseGameItemConfig::Type));
}

Ref<BaseGameItemConfig> GameItemsLibrary::GetHeroForWeapon(Ref<BaseGameItemConfig> weaponConfig) const {
    const Ref<BaseGameItemConfig>* const hero = _WeaponHeroTable.Find(weaponConfig);
    return hero ? *hero : nullptr;
}

int GameItemsLibrary::GetSortingKey(Ref<BaseGameItemConfig> itemConfig) const {
    // A 0 can mean an unknown item as well as one without level requirements.
    const int* const key = _GameItemSortingKeyTables.Find(itemConfig);
    return key ? *key : 0;
}

const std::vector<GameItemsLibrary::ItemLevel>*
GameItemsLibrary::GetUnlockedItems(Ref<BaseGameItemConfig> itemProvidedUnlock, int level) const {
    if (!itemProvidedUnlock) {
        return nullptr;
    }
    // Compares GUID strings entry by entry instead of looking up the key. The returned pointer
    // leads into the table and lasts only as long as the library.
    for (const auto& [provider, unlocked] : _UnlocksPerGameItemTable) {
        if (provider.Level == level && provider.Config->ConfigId.Id() == itemProvidedUnlock->ConfigId.Id()) {
            return &unlocked;
        }
    }
    return nullptr;
}

std::optional<int> GameItemsLibrary::IsWillbeUnlocked(Ref<BaseGameItemConfig> inventoryItemConfig,
                                                      Ref<BaseGameItemConfig> itemProvidedUnlock, int level) const {
    const std::vector<ItemLevel>* const unlocked = _UnlocksPerGameItemTable.Find({itemProvidedUnlock, level});
    if (!inventoryItemConfig || !unlocked) {
        return std::nullopt;
    }
    // BuildItemUnlocksTable() appends the levels of an item from 1 upwards, so the first match
    // carries the lowest one.
    for (const ItemLevel& item : *unlocked) {
        if (item.Config->ConfigId.Id() == inventoryItemConfig->ConfigId.Id()) {
            return item.Level;
        }
    }
    return std::nullopt;
}

// The entries must be complete before the tables are built, because each builder walks them and
// the unlock table also resolves providers through GetItem().
void GameItemsLibrary::Init() {
    for (const auto& file : ContentManager::FindAssets(ConfigDirectory, "", "asset", ESearchOption::AllDirectories)) {
        // Assets of other kinds in the directory give null here and are left out.
        if (const auto config = ContentManager::Load<DataAsset>(file).As<BaseGameItemConfig>()) {
            _Entries.push_back(config);
        }
    }
    BuildWeaponHeroTable();
    BuildSortingKeyTable();
    BuildItemUnlocksTable();
}

void GameItemsLibrary::BuildWeaponHeroTable() {
    for (const Ref<BaseGameItemConfig>& weapon : _Entries) {
        if (weapon->Type != EItemType::Weapon || !weapon.Is<GameItemConfig>()) {
            continue;
        }
        for (const Ref<PlayerHeroConfig>& hero : PlayerHeroLibrary::AllConfigs()) {
            if (std::ranges::find(hero->Weapons, weapon) != hero->Weapons.end()) {
                // Assigned without leaving the loop, so a later hero with the same weapon replaces
                // an earlier one.
                _WeaponHeroTable[weapon] = hero->HeroItem;
            }
        }
    }
}

void GameItemsLibrary::BuildSortingKeyTable() {
    for (const Ref<BaseGameItemConfig>& config : _Entries) {
        // The subscript creates the key as 0, so an item without requirements gets an entry too.
        // Requirements of levels 3 and 5 add up to 8.
        int& key = _GameItemSortingKeyTables[config];
        for (const auto& [providerId, level] : RequiredLevelsOf(*config)) {
            key += level;
        }
    }
}

void GameItemsLibrary::BuildItemUnlocksTable() {
    for (const Ref<BaseGameItemConfig>& item : _Entries) {
        // Boxes are no GameItemConfig, and gacha items are not unlocked through the levels of
        // other items here.
        if (!item.Is<GameItemConfig>() || item->UpgradeType == EUpgradeType::GACHA) {
            continue;
        }
        for (const auto& [providerId, providerLevel] : RequiredLevelsOf(*item)) {
            const Ref<BaseGameItemConfig> provider = GetItem(providerId);
            // The loop does not run for a provider that is not among the entries. An item with
            // three levels that needs its provider at level 4 adds levels 1, 2 and 3 under that
            // provider's level 4.
            for (int level = 1; provider && level <= std::ssize(item->LevelData); ++level) {
                _UnlocksPerGameItemTable[{provider, providerLevel}].push_back({item, level});
            }
        }
    }
}

} // namespace Vantreel
