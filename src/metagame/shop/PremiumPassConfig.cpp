/*
 * Chooses between an island's standard rewards and the premium ones, and tells whether a shop item
 * unlocks the premium pass. Each reward getter first asks a FindOverride overload, which gives
 * null unless the local player has premium mode and the island has an entry. On null the getter
 * falls back to the island's own config. The answers therefore depend on the client's profile at
 * the time of the call and can change when premium mode does.
 */
#include "metagame/shop/PremiumPassConfig.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/core/Globals.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandSpawnConfig.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"

namespace Vantreel {

REFLECT(PremiumPassConfig::PremiumShopItemWrapper, type) {
    type.FIELD(UnlockPremiumPassShopItem);
}

// The id is derived from the referenced shop item, so it is written to JSON but not read back.
JSON_MEMBERS(PremiumPassConfig::PremiumShopItemWrapper, json) {
    json.WriteOnly("shopItemId", &PremiumShopItemWrapper::ShopItemId);
}

std::string PremiumPassConfig::PremiumShopItemWrapper::ShopItemId() const {
    return UnlockPremiumPassShopItem ? UnlockPremiumPassShopItem->GUID : std::string();
}

REFLECT(PremiumPassConfig, type) {
    type.FIELD(UnlockPremiumPassShopItem).FIELD(IslandPremiumOverrides).FIELD(PurchasePriceLookUp);
}

JSON_MEMBERS(PremiumPassConfig, json) {
    json.MEMBER(UnlockPremiumPassShopItem, "unlockPremiumPassShopItemIds");
    json.MEMBER(IslandPremiumOverrides, "islandPremiumChanges");
    json.MEMBER(PurchasePriceLookUp, "purchasePriceLookUps");
}

GLOBAL(PremiumPassConfig, "Assets/GameDesign/Premium_Pass_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<PremiumPassConfig> PremiumPassConfig::Instance() {
    return Globals<PremiumPassConfig>::Instance();
}

// The first entry whose id matches wins, regardless of case. The pointer leads into
// IslandPremiumOverrides and is good only while that list is unchanged.
const IslandPremiumChanges* PremiumPassConfig::FindOverride(const IslandConfig& island) const {
    if (!PlayerProfile::Client().HasPremiumMode()) {
        return nullptr;
    }
    const auto changes = std::ranges::find_if(IslandPremiumOverrides, [&](const IslandPremiumChanges& entry) {
        return Strings::EqualsIgnoreCase(entry.IslandConfigId(), island.ConfigId());
    });
    return changes != IslandPremiumOverrides.end() ? &*changes : nullptr;
}

// campLevel counts from zero and must not be negative, as only the upper bound is tested. With
// three entries, level 2 has an override, while level 3 gives null and so gets the standard
// reward.
const CampLevelRewardsPerDay* PremiumPassConfig::FindOverride(const IslandConfig& island, int campLevel) const {
    const IslandPremiumChanges* changes = FindOverride(island);
    return changes && campLevel < std::ssize(changes->CampLevelRewardConfigs)
               ? &changes->CampLevelRewardConfigs.at(campLevel)
               : nullptr;
}

// An override with an empty list counts as none, so an entry may change only the camp level
// rewards. The result is a reference into one of the configs, and `island` must not be null.
const std::vector<GameItemReward>& PremiumPassConfig::GetIslandRewardsFor(Ref<IslandConfig> island) const {
    const IslandPremiumChanges* changes = FindOverride(*island);
    return changes && !changes->IslandFinishRewards.empty() ? changes->IslandFinishRewards : island->Rewards;
}

const std::vector<GameItemReward>& PremiumPassConfig::GetCampLevelRewardFor(Ref<IslandConfig> island,
                                                                            int campLevel) const {
    const CampLevelRewardsPerDay* premium = FindOverride(*island, campLevel);
    // Unlike the finish rewards, a premium entry is used here even if its list is empty. Without
    // one, the island needs a spawn config for this level.
    return premium ? premium->CampLevelRewards : island->SpawnConfigs.at(campLevel)->CampLevelRewards;
}

PremiumPassConfig::VisibleReward PremiumPassConfig::GetVisibleCampLevelRewardFor(Ref<IslandConfig> island,
                                                                                 int campLevel) const {
    const CampLevelRewardsPerDay* premium = FindOverride(*island, campLevel);
    const GameItemReward& reward = premium ? premium->VisibleReward : island->SpawnConfigs.at(campLevel)->VisibleReward;
    // The flag tells whether the item came from a config's visible reward. A premium entry that
    // names no item leads straight to the default box with false, and the island's own visible
    // reward is not tried.
    if (reward.ItemConfig) {
        return {reward.ItemConfig.Get(), true};
    }
    return {MetaGameGlobalConfig::Instance()->CampLevelRewardBox, false};
}

bool PremiumPassConfig::IsPremiumPassShopItem(const ShopItem& shopItem) const {
    const auto isThatItem = [&](const PremiumShopItemWrapper& pass) {
        // An entry without a shop item is skipped first, since its id would be an empty string.
        // One matching entry is enough, and case is ignored as it is for island ids.
        return pass.UnlockPremiumPassShopItem && Strings::EqualsIgnoreCase(pass.ShopItemId(), shopItem.ConfigId());
    };
    return shopItem.IsValid() && std::ranges::any_of(UnlockPremiumPassShopItem, isThatItem);
}

} // namespace Vantreel
