/*
 * Works out the price, the duration and the conditions of buying or upgrading an item from lists
 * of requirements. Each requirement adds its share to a cost, whose lists are then built against
 * the profile. An instant purchase swaps the normal purchase list for the instant one and may add
 * a charge for the time saved. Boosts of boostable items differ: their duration also depends on
 * rarity, and the local player's premium mode makes them free and immediate.
 */
#include "metagame/items/ItemPurchaseConfig.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

bool IsFreeBoost(const BaseGameItemConfig& itemConfig) {
    return itemConfig.IsBoostable() && PlayerProfile::Client().HasPremiumMode();
}

float BoostMinutesOf(ERarityType rarity) {
    const std::vector<BoostUpgradeConfig>& boosts = MetaGameGlobalConfig::Instance()->BoostUpgradeConfigs;
    const auto boost = std::ranges::find(boosts, rarity, &BoostUpgradeConfig::Rarity);
    // A rarity without an entry adds no time.
    return boost != boosts.end() ? boost->FinishTimeInMinutes : 0;
}

} // namespace

REFLECT(ItemPurchaseConfig, type) {
    type.FIELD(AvailabilityRequirements2).FIELD(PurchaseRequirements2);
    type.FIELD(InstantPurchaseRequirements2).FIELD(FinishTimeMinutes);
}

JSON_MEMBERS(ItemPurchaseConfig, json) {
    json.MEMBER(AvailabilityRequirements2, "availabilityRequirements");
    json.MEMBER(PurchaseRequirements2, "purchaseRequirements");
    json.MEMBER(FinishTimeMinutes, "finishTimeInMinutes");
    // The list is written with the time charge already in it, and is not read back. Passing false
    // means that only a configured duration adds that charge.
    json.WriteOnly("instantPurchaseRequirements",
                   [](const ItemPurchaseConfig& config) { return config.InstantRequirements(false); });
}

bool ItemPurchaseConfig::RequirementsFullfilled(const PlayerProfile& profile, const RequirementList& requirements,
                                                const BaseGameItem* item) {
    return std::ranges::all_of(requirements,
                               [&](const auto& requirement) { return requirement->IsFullfilled(profile, item); });
}

PurchaseCost ItemPurchaseConfig::CollectPurchaseCosts(const PlayerProfile& profile, const BaseGameItem* item,
                                                      const RequirementList& requirements) {
    PurchaseCost costs;
    CalculateCosts(costs, profile, item, requirements);
    return costs;
}

void ItemPurchaseConfig::CalculateCosts(PurchaseCost& costs, const PlayerProfile& profile, const BaseGameItem* item,
                                        const RequirementList& requirements) {
    for (const Ref<BasePurchaseRequirement>& requirement : requirements) {
        requirement->GetCost(profile, item, costs);
    }
}

// The buy price and the boost prices are merged one at a time because each call returns a
// reference to a cached cost that a later call may overwrite.
PurchaseCost ItemPurchaseConfig::GetBuyRequirementsForLevel(const PlayerProfile& profile, const BaseGameItem& item) {
    PurchaseCost spent;
    spent.Merge(item.GetBuyConfig()->CalculateCosts(profile, item, false));

    // Each boost was paid at the level that it started from.
    const Shared<BaseGameItem> earlier = item.Clone(false);
    // Counting down on a copy leaves the real item untouched. An item at boost level 2 adds the
    // prices at levels 1 and 0.
    while (earlier->BoostLevel > 0) {
        --earlier->BoostLevel;
        spent.Merge(item.GetUpgradeConfig()->CalculateCosts(profile, *earlier, false));
    }
    return spent;
}

ItemPurchaseConfig::RequirementList ItemPurchaseConfig::InstantRequirements(bool boostable) const {
    // Works on a copy, so the charge put in front does not end up in the configured list.
    RequirementList requirements = InstantPurchaseRequirements2;
    if (ChargesForTime(boostable)) {
        requirements.insert(requirements.begin(), TimeDependentPurchaseRequirement::Instance());
    }
    return requirements;
}

TimeSpan ItemPurchaseConfig::CalculateFinishTime(const BaseGameItemConfig& itemConfig) const {
    if (IsFreeBoost(itemConfig)) {
        return TimeSpan::Zero();
    }
    // Boost minutes and configured minutes add up before the game speed divides them: 30 + 10
    // minutes at speed 2 take 20 minutes.
    const float minutes = (IsBoostOf(itemConfig) ? BoostMinutesOf(itemConfig.RarityType) : 0) + FinishTimeMinutes;
    return TimeSpan::FromMinutes(minutes / MetaGameGlobalConfig::ServerGameSpeed);
}

TimeSpan ItemPurchaseConfig::CalculateFinishTime(const BaseGameItem& item) const {
    return CalculateFinishTime(*item.Config());
}

// A spendable requirement rules out a free purchase even if the player could pay it. Empty lists
// pass.
bool ItemPurchaseConfig::HasFreePurchase(const PlayerProfile& profile, const BaseGameItem& targetItem) const {
    const auto isFree = [&](const Ref<BasePurchaseRequirement>& requirement) {
        return !requirement->IsSpendable() && requirement->IsFullfilled(profile, &targetItem);
    };
    return !OverTimePurchase(targetItem) && std::ranges::all_of(AvailabilityRequirements2, isFree) &&
           std::ranges::all_of(PurchaseRequirements2, isFree);
}

// The normal and the instant price share one cache, so a caller that needs both must copy the
// first before asking for the second.
const PurchaseCost& ItemPurchaseConfig::CalculateCosts(const PlayerProfile& profile, const BaseGameItem& item,
                                                       bool instant) const {
    _CashedPCost.Reset();
    // Availability is collected even for a free boost, so its level and card conditions still show
    // up in the cost.
    CalculateCosts(_CashedPCost, profile, &item, AvailabilityRequirements2);
    if (!IsFreeBoost(*item.Config())) {
        if (instant && ChargesForTime(IsBoostOf(*item.Config()))) {
            TimeDependentPurchaseRequirement::Instance()->GetCost(profile, &item, _CashedPCost);
        }
        CalculateCosts(_CashedPCost, profile, &item, instant ? InstantPurchaseRequirements2 : PurchaseRequirements2);
    }
    // Has to come last, as the lists are built from the finished tables.
    _CashedPCost.MakeLists(profile);
    return _CashedPCost;
}

// A configuration without purchase requirements is not treated as a boost, so it gets neither the
// minutes for the rarity nor a time charge on that account.
bool ItemPurchaseConfig::IsBoostOf(const BaseGameItemConfig& itemConfig) const {
    return itemConfig.IsBoostable() && HasAnyPurchaseRequirements();
}

} // namespace Vantreel
