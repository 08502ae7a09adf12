#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class GameItemConfig;

/// A stretch of a price curve, from where the one before it ends.
struct GemCostSegment {
    REFLECTED_VALUE(GemCostSegment);
    JSON_RECORD(GemCostSegment);

    int ToAmount = 0;
    float GemCostPerUnit = 0;
};

/// The price of one revive.
struct ReviveCostItem {
    REFLECTED_VALUE(ReviveCostItem);
    JSON_RECORD(ReviveCostItem);

    /// The currency.
    Ref<GameItemConfig> ItemConfig;
    int Amount = 0;
};

/// What time, missing resources and revives cost in gems.
class MonetizationConfig final : public DataAsset {
    REFLECTED(MonetizationConfig, DataAsset);
    JSON_RECORD(MonetizationConfig);

public:
    /// By ascending `ToAmount`.
    using CostCurve = std::vector<GemCostSegment>;

    // By the minutes that are left.
    CostCurve InstantFinishGemCostsForInventoryItems;
    CostCurve InstantFinishGemCostsForCampItems;
    CostCurve InstantFinishGemCostsForBoxItems;

    CostCurve CoinPurchaseGemCosts;
    CostCurve MetalPurchaseGemCosts;
    std::vector<ReviveCostItem> RevivePurchaseGemCosts;

    static Ref<MonetizationConfig> Instance();

    /// At least 1. Units past the curve's end are free.
    static int CalculateGemCostsForAmount(const CostCurve& costCurve, int amount);

    int GetCostForMinutesForInventoryItems(int minutes) const {
        return CalculateGemCostsForAmount(InstantFinishGemCostsForInventoryItems, minutes);
    }
    int GetCostForMinutesForCampItems(int minutes) const {
        return CalculateGemCostsForAmount(InstantFinishGemCostsForCampItems, minutes);
    }
    int GetCostForMinutesForBoxItems(int minutes) const {
        return CalculateGemCostsForAmount(InstantFinishGemCostsForBoxItems, minutes);
    }
    /// 0 for anything but coins and metal.
    int GetCostForCurrency(const GameItemConfigIdentifier& configId, int amount) const;
    /// The last entry prices every later revive.
    ReviveCostItem GetRevivePurchaseGemCost(int index) const;

    /// Sorts every curve but that of boxes, and logs what a designer got wrong.
    void Verify();
};

} // namespace Vantreel
