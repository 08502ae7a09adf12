/*
 * Folds the server's answers into the client's long-lived state and then rebuilds what is derived
 * from it. A full profile or a transaction first has to pass the version check, before anything is
 * changed. Items with a known id are updated in place, so pointers held elsewhere stay good, and
 * new ones are cloned. The merges leave the lookup tables, the selected hero and the next finish
 * time out of date, so `LinkToConfig` must follow each of them.
 */
#include "metagame/profile/PlayerState.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/items/GameEvent.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

template <class Item>
using ItemList = std::vector<Shared<Item>>;

// The clone keeps the client's item apart from the answer's object. A new camp item also starts
// with its client placement equal to the server's; that step is compiled for `CampItem` alone, so
// other item types need no such members.
template <class Item>
Shared<Item> CloneItem(const Item& source) {
    const Shared<Item> clone = source.Clone(true).template Cast<Item>();
    if constexpr (std::same_as<Item, CampItem>) {
        clone->ClientPlacement = clone->Placement;
    }
    return clone;
}

/// With `fullSync`, what `srcList` lacks is invalidated. Either way the invalid items are dropped.
template <class Item>
void MergeItemLists(ItemList<Item>& dstList, ItemList<Item> srcList, bool fullSync) {
    // In a partial answer an empty list means that nothing changed. In a full one it means that
    // the player has no such items, so the merge must go on and drop them all.
    if (srcList.empty() && !fullSync) {
        return;
    }
    const std::size_t formerCount = dstList.size();
    StateMerger::MergeSorted(
        dstList, srcList, [](const Item& a, const Item& b) { return a.ItemId().CompareTo(b.ItemId()); },
        [](Item& item, const Item& source) {
            // The server has just listed this item, so it becomes valid again even if it had been
            // marked invalid before.
            item.UpdateFrom(source);
            item.SetIsValid(true);
        },
        &CloneItem<Item>,
        [&](std::size_t index) {
            if (fullSync) {
                dstList[index]->SetIsValid(false);
            }
        });
    // Runs backwards so that a removal does not disturb positions still to be visited. The test
    // comes before the decrement, which keeps the unsigned index from wrapping: a former count of
    // 3 visits 2, 1, 0, and a count of 0 visits nothing.
    for (std::size_t index = formerCount; index-- > 0;) {
        if (!dstList[index]->IsValid()) {
            StateMerger::RemoveBySwap(dstList, index);
        }
    }
}

/// Adds an item at level 0 for each inventory config that has none.
ItemList<InventoryItem> WithUnownedItems(ItemList<InventoryItem> items) {
    std::unordered_set<GameItemConfigIdentifier> listed;
    for (const Shared<InventoryItem>& item : items) {
        listed.insert(item->ConfigId);
    }
    for (const Ref<BaseGameItemConfig> entry : GameItemsLibrary::AllItems()) {
        // The insertion is also the test: `second` is true only for a config id not seen so far.
        // If the player has A and the library lists A, B and B again, one item for B is added.
        // Entries that are no `GameItemConfig` are skipped.
        if (const auto config = entry.As<GameItemConfig>(); config && listed.insert(config->ConfigId).second) {
            const auto item = MakeShared<InventoryItem>();
            item->SetConfig(config);
            item->SetIsValid(true);
            items.push_back(item);
        }
    }
    return items;
}

/// Last first.
template <class Item>
ItemList<Item> ItemsOfKind(const ItemList<BaseGameItem>& items) {
    ItemList<Item> ofKind;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // The cast gives null for items of another kind, which are left out. A list of inventory
        // item 1, camp item 1, inventory item 2 yields inventory items 2 and 1.
        if (const auto match = item->template As<Item>()) {
            ofKind.push_back(match);
        }
    }
    return ofKind;
}

} // namespace

// An equal version is accepted: at version 7 an answer with 6 is refused, while 7 and 8 pass. With
// the toggle off everything passes. Callers must return on true before they change anything.
bool PlayerState::RefuseIfOutdated(std::int64_t version) const {
    if (!GlobalFeatureToggleConfig::Instance()->UseEntityVersioning || version >= Version) {
        return false;
    }
    PlayerProfile::Client().RequestCurrentProfile();
    return true;
}

void PlayerState::UpdateFrom(const PlayerState& newState) {
    if (RefuseIfOutdated(newState.Version)) {
        return;
    }
    // A full merge drops whatever the answer lacks, so the level 0 items have to be added to the
    // answer each time, or they would vanish from the client's list.
    MergeItemLists(_InventoryItems, WithUnownedItems(newState._InventoryItems), true);
    MergeItemLists(_CampItems, newState._CampItems, true);
    auto heroSetups = newState.HeroSetups;
    StateMerger::Merge(HeroSetups, heroSetups, true);
    AchievementState::Instance().UpdateAchievements(newState.AchievementList);

    // Assigns the `PlayerFacts` part alone, including the version, and leaves the merged lists
    // untouched. A new field in `PlayerFacts` is thus taken over by itself, while one in
    // `PlayerState` needs a merge step of its own.
    static_cast<PlayerFacts&>(*this) = newState;
    KeepRelevantEvents();
}

/// Relevance depends on the friends and the rewards, so those must have been taken over.
void PlayerState::KeepRelevantEvents() {
    // The null test must come first, as both the relevance check and the sort below dereference
    // the event.
    std::erase_if(Events, [](const Shared<GameEvent>& event) { return !event || !event->IsValidAndRelevant(); });
    std::ranges::stable_sort(Events, std::greater(), [](const Shared<GameEvent>& event) { return event->TimeStamp; });
}

void PlayerState::UpdateFrom(ItemTransactionResponse& itemTransactionResponse) {
    if (RefuseIfOutdated(itemTransactionResponse.PlayerProfileVersion)) {
        return;
    }
    // A part that the answer leaves out keeps its present value.
    Worker = itemTransactionResponse.Worker.value_or(Worker);
    Counters = itemTransactionResponse.Counters.value_or(Counters);

    // A removed id does not say which kind of item it names, so the inventory is tried first and
    // the camp second, where an unknown id does nothing. Removals precede the changes, so an item
    // listed in both ends up present.
    for (auto& removedIds = itemTransactionResponse.RemovedItems; !removedIds.empty(); removedIds.pop_back()) {
        const GameItemIdentifier itemId(removedIds.back());
        if (FindInventoryItem(itemId)) {
            LocalServer_RemoveInventoryItem(itemId);
        } else {
            LocalServer_RemoveCampItem(itemId);
        }
    }

    const auto changedItems = std::exchange(itemTransactionResponse.ChangedItems, {});
    MergeItemLists(_InventoryItems, ItemsOfKind<InventoryItem>(changedItems), false);
    MergeItemLists(_CampItems, ItemsOfKind<CampItem>(changedItems), false);
}

void PlayerState::UpdateFrom(Shared<PlayerHeroSetup> heroSetup) {
    // Finds nothing for a hero without a setup; erasing null then removes nothing, since the list
    // holds no null entries. The hero's id must be read before the setup is moved into the list.
    std::erase(HeroSetups, FindHeroSetup(heroSetup->HeroConfigId));
    SelectedHeroId = heroSetup->HeroConfigId;
    HeroSetups.push_back(std::move(heroSetup));
}

void PlayerState::LinkToConfig(PlayerProfile& profile) {
    IndexItems();
    for (const auto& item : _InventoryItems) {
        item->LinkToConfig(&profile);
    }
    for (const auto& item : _CampItems) {
        item->LinkToConfig(&profile);
    }
    for (const auto& box : GachaBoxItems) {
        box->LinkToConfig(&profile);
    }
    for (const auto& setup : HeroSetups) {
        setup->LinkToPlayer(*this);
    }
    // Null if no setup belongs to the selected id. The lookup also brings the selected hero's
    // loadout up to date.
    SelectedHero = FindHeroSetup(SelectedHeroId);
    NextJobFinishedTime = EarliestJobFinish();
    IndexActorConfigs();
    // Comes last, so that listeners find the tables, the selected hero and the finish time already
    // rebuilt.
    Signal<>::Fire(PlayerStateChangedEvent{});
}

void PlayerState::IndexItems() {
    const auto index = [](auto& table, const auto& items) {
        // Clearing first gets rid of dropped items, which the table would otherwise keep alive. If
        // two items share an id, the later one wins.
        table.clear();
        for (const auto& item : items) {
            table[item->ItemId().Id] = item;
        }
    };
    index(_InventoryItemTable, _InventoryItems);
    index(_CampItemTable, _CampItems);
}

void PlayerState::IndexActorConfigs() {
    _ConfigLookUpTable.clear();
    for (const auto& item : _InventoryItems) {
        if (item->Type() != EItemType::Hero && item->Type() != EItemType::Trap) {
            continue;
        }
        // Items without a default level, or whose level names no actor config, get no entry and
        // cannot be found by config.
        if (const auto level = item->Config()->Default(); level && level->Config) {
            _ConfigLookUpTable[level->Config] = item;
        }
    }
}

DateTime PlayerState::EarliestJobFinish() const {
    // Starting from the latest date makes any real finish time smaller: jobs ending at 10:00 and
    // 9:30 give 9:30.
    DateTime earliest = DateTime::MaxValue();
    const auto consider = [&](const auto& item) {
        // Without a config, which this client's design data may lack, a job cannot be timed.
        if (item->IsUpgrading() && item->Config()) {
            earliest = std::min(earliest, item->UpgradeFinishTime());
        }
    };
    std::ranges::for_each(_InventoryItems, consider);
    std::ranges::for_each(_CampItems, consider);
    return earliest;
}

} // namespace Vantreel
