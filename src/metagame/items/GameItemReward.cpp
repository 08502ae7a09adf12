/*
 * Binds rewards and their compensations to reflection and JSON, and works out what a reward would
 * add for the local player. Design data refers to the item itself, while JSON carries its
 * configuration id through a getter and a setter.
 */
#include "metagame/items/GameItemReward.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(Compensation, type) {
    type.FIELD(ItemConfig).FIELD(Amount).NotNegative().FIELD(NumCards).NotNegative();
}

JSON_MEMBERS(Compensation, json) {
    json.MEMBER(Amount, "amount");
    json.MEMBER(NumCards, "numCards");
    json.Property("ItemConfigId", &Compensation::ItemConfigId, &Compensation::SetItemConfigId);
}

REFLECT(GameItemReward, type) {
    type.FIELD(Amount).NotNegative().FIELD(CompensationFor).FIELD(Level).FIELD(NumCards).NotNegative();
    type.FIELD(RefillFactor).NotNegative();
    type.FIELD(ItemConfig).Formerly("Item");
}

JSON_MEMBERS(GameItemReward, json) {
    json.MEMBER(Amount, "amount");
    json.MEMBER(CompensationFor, "compensationFor");
    json.MEMBER(Level, "level");
    json.MEMBER(NumCards, "numCards");
    json.MEMBER(RefillFactor, "refillFactor");
    json.MEMBER(ItemId, "itemId");
    json.Property("itemConfigId", &GameItemReward::ItemConfigId, &GameItemReward::SetItemConfigId);
}

REFLECT(CampLevelRewardsPerDay, type) {
    type.FIELD(VisibleReward).FIELD(CampLevelRewards);
}

JSON_MEMBERS(CampLevelRewardsPerDay, json) {
    json.MEMBER(VisibleReward, "visibleReward");
    json.MEMBER(CampLevelRewards, "campLevelRewards");
}

bool GameItemReward::HasMaxAmount() const {
    // The cast gives null for a configuration of another kind, such as a box, which therefore
    // counts as having no limit.
    const Ref<GameItemConfig> config = ItemConfig.Get().As<GameItemConfig>();
    return config && config->AmountConfig;
}

int GameItemReward::GetAmount() const {
    // Settled before the inventory lookup, so a box never depends on what the player owns.
    if (ItemConfig && ItemConfig->Type == EItemType::Gacha) {
        return Amount;
    }
    const Shared<InventoryItem> owned = PlayerProfile::Client().FindInventoryItem(ItemConfigId());
    // For an item that the player lacks the answer is 1, whatever Amount or Level says.
    if (!owned) {
        return 1;
    }
    // A level reward counts the levels gained: Level 5 for an item owned at level 3 gives 2.
    if (Level >= 1) {
        return Level - owned->Level;
    }
    // As the server grants it: a reward of a capped item without a share to fill up to adds its amount.
    if (!HasMaxAmount() || RefillFactor <= 0) {
        return Amount;
    }
    // Half of a limit of 100 with 30 owned leaves 20 to add. With 70 owned the difference is -20,
    // which becomes 0 below.
    const float missing = RefillFactor * static_cast<float>(owned->MaxAmount()) - static_cast<float>(owned->Amount());
    return std::max(0, Math::SaturateToInt(missing));
}

} // namespace Vantreel
