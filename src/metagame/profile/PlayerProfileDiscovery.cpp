/*
 * Keeps track of which items, levels, zombie types and box contents the player has already seen,
 * so that new ones can be told apart. Each record is an optional member: InitItemDiscovery fills
 * it from the savegame or seeds it, and the save methods write it back under its key. The
 * welcome-back check uses the same savegame to report a granted bonus once.
 */
#include "metagame/profile/PlayerProfile.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "network/json/GameJson.h"

namespace Vantreel {
namespace {

// These strings name the stored records and differ in part from the constants. With a changed
// string, Restore would no longer find the old record and it would be seeded again.
constexpr std::string_view ConfirmedItemLevelsKey = "ConfirmedItemLevels";
constexpr std::string_view ConfirmedItemsKey = "ConfirmedItemsB";
constexpr std::string_view DiscoveredZombiesTypesKey = "ConfirmedZombieTypes";
constexpr std::string_view DiscoveredBoxItemsKey = "ConfirmedBoxItems";

/// Reads a record from the savegame unless it is there already. False when neither has it.
template <class Record>
bool Restore(std::optional<Record>& record, std::string_view key) {
    if (!record) {
        record = GameJson::Deserialize<std::optional<Record>>(ServerSavegame::GetString(key));
    }
    return record.has_value();
}

template <class Record>
void Store(const std::optional<Record>& record, std::string_view key) {
    // Only sets the value; ServerSavegame::Save is not called here.
    ServerSavegame::SetString(key, GameJson::Serialize(record));
}

} // namespace

void PlayerProfile::InitItemDiscovery() {
    // Without a valid savegame the records stay as they are, possibly empty.
    if (!ServerSavegame::IsValid()) {
        return;
    }
    // At the first start, whatever the player owns counts as seen.
    if (!Restore(ConfirmedInventoryItemLevels, ConfirmedItemLevelsKey)) {
        auto& levels = ConfirmedInventoryItemLevels.emplace();
        for (const auto& item : InventoryItems()) {
            levels[item->ItemId().Id] = item->Level;
        }
        SaveConfirmedInventoryItemLevels();
    }
    if (!Restore(ConfirmedInventoryItems, ConfirmedItemsKey)) {
        auto& itemIds = ConfirmedInventoryItems.emplace();
        for (const auto& item : InventoryItems()) {
            // Items at level 0 get an entry in the level record above but do not count as
            // confirmed. Owning one item at level 3 and one at level 0 gives two levels and one
            // id.
            if (item->Level > 0) {
                itemIds.push_back(item->ItemId().Id);
            }
        }
        SaveConfirmedInventoryItems();
    }
    if (!Restore(DiscoveredZombieTypes, DiscoveredZombiesTypesKey)) {
        DiscoveredZombieTypes.emplace();
    }
    InitKnownBoxItems();
}

void PlayerProfile::InitKnownBoxItems() {
    if (!Restore(KnownBoxItems, DiscoveredBoxItemsKey)) {
        // The clamp keeps a negative slot count from being taken as a size: -1 becomes 0, while 4
        // stays 4.
        KnownBoxItems.emplace(std::max(GachaGlobalConfig::Instance()->MaxSlots, 0));
    }
}

void PlayerProfile::SaveConfirmedInventoryItemLevels() const {
    Store(ConfirmedInventoryItemLevels, ConfirmedItemLevelsKey);
}

void PlayerProfile::SaveConfirmedInventoryItems() const {
    Store(ConfirmedInventoryItems, ConfirmedItemsKey);
}

void PlayerProfile::SaveConfirmedZombietypes() const {
    Store(DiscoveredZombieTypes, DiscoveredZombiesTypesKey);
}

bool PlayerProfile::CheckForWelcomeBackBonus() const {
    if (!GlobalFeatureToggleConfig::Instance()->UseWelcomeBackReward) {
        return false;
    }
    constexpr auto counter = CounterHolder::CounterType::WELCOME_BACK_REWARD_RECEIVED;
    const int granted = ClientState.GetCounterValue(counter);
    // The savegame holds the count already reported. With 1 stored and 2 granted, 2 is stored and
    // the result is true; the next call compares 2 with 2 and gives false. Several new grants are
    // reported together as one.
    if (ServerSavegame::GetInt(EnumName(counter), 0) >= granted) {
        return false;
    }
    ServerSavegame::SetInt(EnumName(counter), granted);
    ServerSavegame::Save();
    return true;
}

} // namespace Vantreel
