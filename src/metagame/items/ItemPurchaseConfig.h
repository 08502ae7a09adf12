#pragma once

#include "metagame/items/PurchaseCost.h"
#include "metagame/items/PurchaseRequirements.h"

namespace Vantreel {

/// The rules for buying or for upgrading an item: when it is offered, what it costs and how long it takes.
struct ItemPurchaseConfig {
    REFLECTED_VALUE(ItemPurchaseConfig);
    JSON_RECORD(ItemPurchaseConfig);

    using RequirementList = std::vector<Ref<BasePurchaseRequirement>>;

    RequirementList AvailabilityRequirements2;
    RequirementList PurchaseRequirements2;
    RequirementList InstantPurchaseRequirements2;
    /// At a game speed of 1.
    float FinishTimeMinutes = 0;

    static bool RequirementsFullfilled(const PlayerProfile& profile, const RequirementList& requirements,
                                       const BaseGameItem* item);
    /// A cost whose lists are not built.
    static PurchaseCost CollectPurchaseCosts(const PlayerProfile& profile, const BaseGameItem* item,
                                             const RequirementList& requirements);
    static void CalculateCosts(PurchaseCost& costs, const PlayerProfile& profile, const BaseGameItem* item,
                               const RequirementList& requirements);
    /// Everything that was spent on a camp item so far: its purchase and each boost.
    static PurchaseCost GetBuyRequirementsForLevel(const PlayerProfile& profile, const BaseGameItem& item);

    const RequirementList& AvailabilityRequirements() const { return AvailabilityRequirements2; }
    const RequirementList& PurchaseRequirements() const { return PurchaseRequirements2; }
    /// Begins with the gems for the time saved, when there is a duration or `boostable`.
    RequirementList InstantRequirements(bool boostable) const;

    bool HasInstantPurchaseRequirement() const {
        return FinishTimeMinutes > 0 || !InstantPurchaseRequirements2.empty();
    }
    bool HasAnyRequirements() const { return !AvailabilityRequirements2.empty() || HasAnyPurchaseRequirements(); }
    bool HasAnyPurchaseRequirements() const { return !PurchaseRequirements2.empty(); }

    /// For the local player, at the server's game speed.
    TimeSpan CalculateFinishTime(const BaseGameItemConfig& itemConfig) const;
    TimeSpan CalculateFinishTime(const BaseGameItem& item) const;
    bool OverTimePurchase(const BaseGameItemConfig& itemConfig) const {
        return CalculateFinishTime(itemConfig) > TimeSpan::Zero();
    }
    bool OverTimePurchase(const BaseGameItem& item) const { return CalculateFinishTime(item) > TimeSpan::Zero(); }

    /// It takes no time, nothing is spent and every condition is met.
    bool HasFreePurchase(const PlayerProfile& profile, const BaseGameItem& targetItem) const;
    bool IsAvailableFor(const PlayerProfile& profile, const BaseGameItem* item) const {
        return RequirementsFullfilled(profile, AvailabilityRequirements2, item);
    }
    bool IsAffordableFor(const PlayerProfile& profile, const BaseGameItem* item) const {
        return RequirementsFullfilled(profile, PurchaseRequirements2, item);
    }

    /// With its lists built. The next call overwrites it, so that refreshing a price allocates nothing.
    const PurchaseCost& CalculateCosts(const PlayerProfile& profile, const BaseGameItem& item, bool instant) const;

private:
    bool ChargesForTime(bool boostable) const { return FinishTimeMinutes > 0 || boostable; }
    bool IsBoostOf(const BaseGameItemConfig& itemConfig) const;

    mutable PurchaseCost _CashedPCost;
};

} // namespace Vantreel
