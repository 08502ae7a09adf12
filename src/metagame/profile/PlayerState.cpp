/*
 * Answers questions about the player's state and makes small local edits to it. Items are kept
 * twice, in a list and in a table by item id, so each add, removal or reset here has to change
 * both, or a lookup by id would disagree with the list. The questions about finished islands read
 * one serialized list directly, in which an island may be mentioned more than once. Nothing here
 * fires the change event; that is left to `LinkToConfig`.
 */
#include "metagame/profile/PlayerState.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/CampItem.h"

namespace Vantreel {
namespace {

// An empty id counts as "no item" and gives null without a lookup, even if the table holds an
// entry under the empty key. An unknown id gives null too, so callers must test the result.
template <class Item>
Shared<Item> FindIn(const std::unordered_map<std::string, Shared<Item>>& table, const std::string& id) {
    const auto found = id.empty() ? table.end() : table.find(id);
    return found != table.end() ? found->second : nullptr;
}

/// Invalidates and removes the first item with that id, if there is one.
template <class Item>
void RemoveItem(std::vector<Shared<Item>>& items, std::unordered_map<std::string, Shared<Item>>& table,
                const GameItemIdentifier& itemId) {
    const auto found = std::ranges::find(items, itemId, [](const Shared<Item>& item) { return item->ItemId(); });
    if (found != items.end()) {
        // The table entry and the validity flag come first because `found` still points at the
        // item here; after the removal that position no longer holds it. Marking the item invalid
        // tells whoever still shares it that it has left the player's state.
        table.erase(itemId.Id);
        (*found)->SetIsValid(false);
        StateMerger::RemoveBySwap(items, static_cast<std::size_t>(found - items.begin()));
    }
}

} // namespace

Shared<InventoryItem> PlayerState::FindInventoryItem(const GameItemIdentifier& itemId) const {
    return FindIn(_InventoryItemTable, itemId.Id);
}

// Looks the config's id up in the table of item ids, so it finds an inventory item only if that
// item's id equals its config id.
Shared<InventoryItem> PlayerState::FindInventoryItemByConfig(const GameItemConfigIdentifier& configId) const {
    return FindIn(_InventoryItemTable, configId.Id());
}

Shared<InventoryItem> PlayerState::FindGameItemByConfig(Ref<ConfigWithPrefabs> config) const {
    const Shared<InventoryItem>* item = _ConfigLookUpTable.Find(config);
    return item ? *item : nullptr;
}

std::vector<Shared<InventoryItem>>
PlayerState::FindAllInventoryItems(Callback<bool(const InventoryItem&)> predicate) const {
    std::vector<Shared<InventoryItem>> items;
    std::ranges::copy_if(_InventoryItems, std::back_inserter(items),
                         [&](const auto& item) { return predicate(*item); });
    return items;
}

Shared<CampItem> PlayerState::FindCampItem(const GameItemIdentifier& itemId) const {
    return FindIn(_CampItemTable, itemId.Id);
}

// Although const, this may change the setup it returns: the setups are shared objects, and the
// player-wide choice is written into the found one on each call while the toggle is off. Null
// means that the hero has no setup.
Shared<PlayerHeroSetup> PlayerState::FindHeroSetup(const GameItemConfigIdentifier& heroConfigId) const {
    const auto found =
        std::ranges::find_if(HeroSetups, [&](const auto& setup) { return setup->HeroConfigId == heroConfigId; });
    if (found == HeroSetups.end()) {
        return nullptr;
    }
    if (!GlobalFeatureToggleConfig::Instance()->UseHeroSpecificLoadout) {
        ApplyPlayerWideLoadout(**found);
    }
    return *found;
}

// Overwrites only what the player has chosen. Without a player-wide companion the setup keeps its
// own, and slots beyond the selected ids stay as they were: two ids fill slots 0 and 1 and leave
// any later slot alone. Surplus ids are ignored.
void PlayerState::ApplyPlayerWideLoadout(PlayerHeroSetup& setup) const {
    if (SelectedCompanionConfig) {
        setup.SelectedCompanion = SelectedCompanionConfig;
    }
    const int slotCount =
        std::min(PlayerHeroSetup::ConsumableSlotCount, static_cast<int>(SelectedConsumableConfigIds.size()));
    for (int slot = 0; slot < slotCount; ++slot) {
        setup.SetConsumable(GameItemConfigIdentifier(SelectedConsumableConfigIds[slot]), slot);
    }
}

PlayerState::FinishedIslandMap PlayerState::FinishedIslands() const {
    FinishedIslandMap islands;
    for (const FinishedIsland& island : SerializedFinishedIslands) {
        islands[island.IslandConfigId] = island;
    }
    return islands;
}

// Counts distinct islands without building the map. An entry counts if the first entry with its
// config id is that very object, compared by address: for the ids A, B, A the third entry finds
// the first one instead of itself, so the result is 2.
int PlayerState::GetNumberOfFinishedIslands() const {
    const auto isFirstMention = [&](const FinishedIsland& island) {
        return &*std::ranges::find(SerializedFinishedIslands, island.IslandConfigId, &FinishedIsland::IslandConfigId) ==
               &island;
    };
    return static_cast<int>(std::ranges::count_if(SerializedFinishedIslands, isFirstMention));
}

bool PlayerState::HasFinishedIsland(std::string_view islandConfigId) const {
    return std::ranges::any_of(SerializedFinishedIslands,
                               [&](const FinishedIsland& island) { return island.IslandConfigId == islandConfigId; });
}

bool PlayerState::HasFinishedAllIslands(std::string_view finishingConfigId) const {
    const Ref<ArchipelagoConfig> archipelago = ShownMap::Archipelago();
    if (!archipelago) {
        return false;
    }
    // The finishing id lets a caller count an island whose finish is not yet in the list. An empty
    // one is ignored.
    const auto isFinished = [&](Ref<IslandConfig> island) {
        return HasFinishedIsland(island->ConfigId()) ||
               (!finishingConfigId.empty() && island->ConfigId() == finishingConfigId);
    };
    // Groups without a cloud controller are passed over. If no group has one, the answer is true.
    return std::ranges::all_of(archipelago->IslandGroups, [&](const IslandGroup& group) {
        return group.CloudControllerId.empty() || std::ranges::all_of(group.Islands, isFinished);
    });
}

bool PlayerState::HasCollectibleReward(std::string_view rewardId) const {
    return std::ranges::any_of(CollectibleRewards,
                               [&](const CollectibleReward& reward) { return reward.Id == rewardId; });
}

// The table takes its copy before the list, since the move leaves `item` null. The id should be
// new: a repeated one replaces the table entry while the list keeps both items.
void PlayerState::LocalServer_AddItem(Shared<InventoryItem> item) {
    _InventoryItemTable[item->ItemId().Id] = item;
    _InventoryItems.push_back(std::move(item));
}

void PlayerState::LocalServer_AddItem(Shared<CampItem> item) {
    _CampItemTable[item->ItemId().Id] = item;
    _CampItems.push_back(std::move(item));
}

void PlayerState::LocalServer_RemoveInventoryItem(const GameItemIdentifier& itemId) {
    RemoveItem(_InventoryItems, _InventoryItemTable, itemId);
}

void PlayerState::LocalServer_RemoveCampItem(const GameItemIdentifier& itemId) {
    RemoveItem(_CampItems, _CampItemTable, itemId);
}

void PlayerState::Reset() {
    IsCheater = false;
    _InventoryItems.clear();
    _CampItems.clear();
    GachaBoxItems.clear();
    HeroSetups.clear();
    CollectibleRewards.clear();
    CampLevelRewardsToCollect.clear();
    IslandStates.clear();
    SerializedFinishedIslands.clear();
    Friends.clear();
    FriendRequests.clear();
    PurchasedCards.clear();
    Worker.Clear();
    Counters.Clear();
    BonusBox = {};
    // With the lists now empty, both calls leave their tables empty as well. Without them the
    // lookups would go on returning the dropped items and keep them alive.
    IndexItems();
    IndexActorConfigs();
}

} // namespace Vantreel
