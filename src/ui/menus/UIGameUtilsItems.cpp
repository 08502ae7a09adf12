/*
 * Turns purchase costs into reward lists and back, and gathers damage type badges for items. Going
 * to a cost, amounts are added under the reward's config identifier, and MakeLists then runs
 * against the client profile. The badge functions append to a list owned by the caller, so one
 * list can be filled from several items in turn.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Sprite.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel::UIGameUtils {

std::vector<GameItemReward> ConvertSpendableCostToRewardList(const PurchaseCost& cost) {
    std::vector<GameItemReward> rewards;
    for (const PurchaseCost::SpendableCost& entry : cost.SpendableCosts) {
        // An entry without an item still yields a reward, with its amount and a null config, so
        // the result has the length and order of SpendableCosts.
        rewards.push_back({.Amount = entry.Amount, .ItemConfig = entry.Item ? entry.Item->Config() : nullptr});
    }
    return rewards;
}

PurchaseCost ConvertRewardListToSpendableCost(const std::vector<GameItemReward>& rewardList) {
    PurchaseCost cost;
    for (const GameItemReward& reward : rewardList) {
        cost.AddAmount(reward.ItemConfigId(), reward.Amount);
    }
    cost.MakeLists(PlayerProfile::Client());
    return cost;
}

// Overwrites and returns the caller's object, so the result holds only until dummy is used for the
// next conversion.
PurchaseCost& ConvertRewardToSpendableCost(PurchaseCost& dummy, const GameItemReward& reward) {
    dummy.Reset();
    dummy.AddAmount(reward.ItemConfigId(), reward.Amount);
    dummy.MakeLists(PlayerProfile::Client());
    return dummy;
}

void AddOrSkipDamageType(const Shared<BaseGameItem>& item, std::vector<HordeItemModel>& damageTypes, Ref<Canvas> canvas,
                         bool isStrengthness) {
    if (!item || item->Config()->DamageType == EDamageTypeFilter::None) {
        return;
    }
    const EDamageTypeFilter damageType = item->Config()->DamageType;
    const auto* const info = MetaGameGlobalConfig::Instance()->GetDamageTypeInfo(damageType);
    if (!info || info->Icon.IsNullOrEmpty()) {
        return;
    }

    HordeItemModel badge(canvas, info->Icon.Load<Sprite>(), 1, Localize(info->NameAsset),
                         Localize(isStrengthness ? info->DescriptionStrengthnessAsset : info->DescriptionWeaknessAsset),
                         GlobalUIConfig::Instance()->GetDamageTypeColor(damageType), nullptr, false);
    // Two items whose badges compare equal leave a single badge, at the place of the first.
    if (std::ranges::find(damageTypes, badge) == damageTypes.end()) {
        damageTypes.push_back(std::move(badge));
    }
}

void AddOrSkipDamageType(const GameItemConfigIdentifier& itemConfigId, std::vector<HordeItemModel>& damageTypes,
                         Ref<Canvas> canvas, bool isStrengthness) {
    // An invalid identifier adds nothing, and neither does a lookup that yields null, which the
    // other overload skips.
    if (itemConfigId.IsValid()) {
        AddOrSkipDamageType(PlayerProfile::Client().FindInventoryItem(itemConfigId), damageTypes, canvas,
                            isStrengthness);
    }
}

} // namespace Vantreel::UIGameUtils
