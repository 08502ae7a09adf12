/*
 * Checks a player's holdings against the conditions of a purchase and adds their prices to a
 * `PurchaseCost`. The ordinary and the boost requirement look up an item in the profile and pick
 * an amount from their list by the target's level or boost level. The time-dependent one has no
 * list: it turns the time left on the target's job into gems through the monetization config, and
 * a single shared instance serves it. `IsFullfilled` and `GetCost` derive the amount in the same
 * way, so a change to one must be made in the other.
 */
#include "metagame/items/PurchaseRequirements.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/ResetStatics.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

constexpr float SecondsPerMinute = 60;

Ref<GameItemConfig> Gems() {
    return MetaGameGlobalConfig::Instance()->Currencies.Gems;
}

int GemsToFinishJobOf(const BaseGameItem* item) {
    if (!item) {
        return 0;
    }
    // A job whose time has run out may report a negative rest, which counts as zero.
    const auto seconds = static_cast<float>(std::max(item->UpgradeTimeLeft(), TimeSpan::Zero()).TotalSeconds());
    // A started minute is charged whole: 61 seconds give 2 minutes, 60 give 1 and 0 give 0.
    const int minutes = Math::SaturateToInt(std::ceil(seconds / SecondsPerMinute));
    const Ref<MonetizationConfig> prices = MonetizationConfig::Instance();
    // Camp items have a curve of their own, but fall back to the one for inventory items while
    // theirs is empty.
    const bool usesCampCurve =
        dynamic_cast<const CampItem*>(item) && !prices->InstantFinishGemCostsForCampItems.empty();
    return usesCampCurve ? prices->GetCostForMinutesForCampItems(minutes)
                         : prices->GetCostForMinutesForInventoryItems(minutes);
}

} // namespace

REFLECT(BasePurchaseRequirement, type) {}

JSON_MEMBERS(BasePurchaseRequirement, json) {}

REFLECT(ItemPurchaseRequirement, type) {
    type.FIELD(Item);
}

JSON_MEMBERS(ItemPurchaseRequirement, json) {
    json.Extends<BasePurchaseRequirement>();
    json.WriteOnly("itemConfigId", &ItemPurchaseRequirement::ItemConfigId);
}

REFLECT(AffordableItemPurchaseRequirement, type) {
    // The methods below test for an empty list themselves and do not rely on this constraint.
    type.FIELD(Amounts).NotNegative().NotEmpty().FIELD(Level);
}

JSON_MEMBERS(AffordableItemPurchaseRequirement, json) {
    json.Extends<ItemPurchaseRequirement>();
    json.MEMBER(Amounts, "amounts");
    json.MEMBER(Level, "level");
}

REFLECT(PurchaseRequirement, type) {}

JSON_MEMBERS(PurchaseRequirement, json) {
    json.Extends<AffordableItemPurchaseRequirement>();
}

REFLECT(BoostItemRequirement, type) {}

JSON_MEMBERS(BoostItemRequirement, json) {
    json.Extends<AffordableItemPurchaseRequirement>();
}

REFLECT(TimeDependentPurchaseRequirement, type) {}

JSON_MEMBERS(TimeDependentPurchaseRequirement, json) {
    json.Extends<ItemPurchaseRequirement>();
}

// Drops the shared instance on a restart, so that the next `Instance` call creates a new one.
RESET_STATIC(ApplicationRestart, TimeDependentPurchaseRequirement::DestroyInstance);

GameItemConfigIdentifier ItemPurchaseRequirement::ItemConfigId() const {
    return BaseGameItemConfig::IdOf(Item);
}

void AffordableItemPurchaseRequirement::SetAmount(int amount) {
    if (Amounts.empty()) {
        Amounts.push_back(amount);
    } else {
        Amounts.front() = amount;
    }
}

int AffordableItemPurchaseRequirement::AmountAtStep(int step) const {
    // With three amounts, step -1 gives the first and step 5 the third. Callers must rule out an
    // empty list, as the upper bound would be -1, below the lower one.
    return Amounts[std::clamp<std::ptrdiff_t>(step, 0, std::ssize(Amounts) - 1)];
}

bool PurchaseRequirement::IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const {
    if (!Item) {
        return true;
    }
    const Shared<InventoryItem> owned = profile.FindInventoryItem(Item->ConfigId);
    if (!owned || owned->Level < Level) {
        return false;
    }
    // Levels count from 1 and steps from 0, so a target at level 1 needs the first amount. Without
    // a target, holding the item at the required level is enough.
    return !targetItem || Amounts.empty() || owned->Amount() >= AmountAtStep(targetItem->Level - 1);
}

void PurchaseRequirement::GetCost(const PlayerProfile&, const BaseGameItem* targetItem,
                                  PurchaseCost& totalCosts) const {
    if (!Item) {
        return;
    }
    // The amount for a target goes before a level: with `Amounts` of 10 and 20, a target at level
    // 2 adds 20. The level is added only when there is no target or no amount.
    if (targetItem && !Amounts.empty()) {
        GetCost(totalCosts, AmountAtStep(targetItem->Level - 1));
    } else if (Level >= 1) {
        totalCosts.SetMaxLevel(Item->ConfigId, Level);
    } else {
        GetCost(totalCosts, Amount());
    }
}

void PurchaseRequirement::GetCost(PurchaseCost& totalCosts, int amount) const {
    if (Item) {
        totalCosts.AddAmount(Item->ConfigId, amount);
    }
}

bool BoostItemRequirement::IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const {
    if (!Item) {
        return true;
    }
    const Shared<InventoryItem> owned = profile.FindInventoryItem(Item->ConfigId);
    // Boost levels serve as steps directly, without the -1 used for levels: boost level 0 needs
    // the first amount.
    return owned && (!targetItem || Amounts.empty() || owned->Amount() >= AmountAtStep(targetItem->BoostLevel));
}

void BoostItemRequirement::GetCost(const PlayerProfile&, const BaseGameItem* targetItem,
                                   PurchaseCost& totalCosts) const {
    if (targetItem && Item && !Amounts.empty()) {
        totalCosts.AddAmount(Item->ConfigId, AmountAtStep(targetItem->BoostLevel));
    }
}

Ref<TimeDependentPurchaseRequirement> TimeDependentPurchaseRequirement::Instance() {
    if (!_Instance) {
        _Instance = Create<TimeDependentPurchaseRequirement>();
    }
    // Set on each call, so that the shared instance follows the gems of the current global config.
    _Instance->Item = Gems();
    return _Instance;
}

void TimeDependentPurchaseRequirement::DestroyInstance() {
    // The static is cleared before the object is destroyed, so it never refers to a destroyed
    // instance.
    Destroy(std::exchange(_Instance, nullptr));
}

bool TimeDependentPurchaseRequirement::IsFullfilled(const PlayerProfile& profile,
                                                    const BaseGameItem* targetItem) const {
    const Shared<InventoryItem> gems = profile.FindInventoryItem(Gems()->ConfigId);
    return gems && gems->Amount() >= GemsToFinishJobOf(targetItem);
}

void TimeDependentPurchaseRequirement::GetCost(const PlayerProfile&, const BaseGameItem* targetItem,
                                               PurchaseCost& totalCosts) const {
    totalCosts.AddAmount(Gems()->ConfigId, GemsToFinishJobOf(targetItem));
}

} // namespace Vantreel
