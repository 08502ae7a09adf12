/*
 * Picks an amount limit and hourly rate from a table indexed by the level of a reference item in
 * the player's inventory. The caller owns the weak cache that spares repeated searches.
 */
#include "metagame/items/GameItemAmountConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(GameItemAmountConfig::Effector, type) {
    type.FIELD(MaxAmount).FIELD(RateOfChangePerHour);
}

JSON_MEMBERS(GameItemAmountConfig::Effector, json) {
    json.MEMBER(MaxAmount, "maxAmount");
    json.MEMBER(RateOfChangePerHour, "rateOfChangePerHour");
}

REFLECT(GameItemAmountConfig, type) {
    type.FIELD(ReferenceItemConfig).FIELD(LevelTable);
}

JSON_MEMBERS(GameItemAmountConfig, json) {
    json.MEMBER(LevelTable, "levelTable");
    json.WriteOnly("referenceItemConfigId", [](const GameItemAmountConfig& config) {
        return BaseGameItemConfig::IdOf(config.ReferenceItemConfig);
    });
}

GameItemAmountConfig::Effector
GameItemAmountConfig::GetCurrentEffector(std::weak_ptr<InventoryItem>& cachedReferenceItem) const {
    Shared<InventoryItem> reference = cachedReferenceItem.lock();
    // Searches again only if the cached item is gone or invalid. A search that finds nothing
    // leaves the cache empty, so the next call repeats it.
    if (ReferenceItemConfig && (!reference || !reference->IsValid())) {
        reference = PlayerProfile::Client().FindInventoryItem(ReferenceItemConfig->ConfigId);
        cachedReferenceItem = reference;
    }
    if (!reference || LevelTable.empty()) {
        return GetFirstEffector();
    }
    // Level 0 is the first entry, and levels past the end use the last: in a table of 5, level 7
    // reads index 4.
    return LevelTable[std::clamp<std::ptrdiff_t>(reference->Level, 0, std::ssize(LevelTable) - 1)];
}

GameItemAmountConfig::Effector GameItemAmountConfig::GetCurrentEffector() const {
    // Starts empty on each call, so this overload searches the inventory whenever a reference
    // config is set.
    std::weak_ptr<InventoryItem> noCache;
    return GetCurrentEffector(noCache);
}

void GameItemAmountConfig::Verify() const {
    if (LevelTable.empty()) {
        Dbg::Error(this, "AmountConfig without any level table information detected. Please ensure that every "
                         "AmountConfig has at least one level.");
    }
}

} // namespace Vantreel
