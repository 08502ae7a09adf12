/*
 * Prices waiting time, missing currency and revives in gems, using curves loaded from a design
 * asset. CalculateGemCostsForAmount walks a curve from its first segment to its last and relies on
 * ascending amounts, which is why Verify sorts as well as checks. In JSON the coin and metal
 * curves take a route of their own: they go out as one list of currency id and curve, and are not
 * read back.
 */
#include "metagame/items/economy/MonetizationConfig.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {
namespace {

/// The price curve of one currency, as the server wants it.
struct JsonExportHelper {
    JSON_RECORD(JsonExportHelper);

    GameItemConfigIdentifier ConfigId;
    MonetizationConfig::CostCurve CostCurve;
};

JSON_MEMBERS(JsonExportHelper, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(CostCurve, "costCurve");
}

std::vector<JsonExportHelper> CurrencyCurvesOf(const MonetizationConfig& config) {
    const MetaGameGlobalConfig::Currency& currencies = MetaGameGlobalConfig::Instance()->Currencies;
    return {
        {BaseGameItemConfig::IdOf(currencies.Coins_), config.CoinPurchaseGemCosts},
        {BaseGameItemConfig::IdOf(currencies.Metal), config.MetalPurchaseGemCosts},
    };
}

} // namespace

REFLECT(GemCostSegment, type) {
    type.FIELD(ToAmount).NotNegative().FIELD(GemCostPerUnit).NotNegative();
}

JSON_MEMBERS(GemCostSegment, json) {
    json.MEMBER(ToAmount, "toAmount");
    json.MEMBER(GemCostPerUnit, "gemCostPerUnit");
}

REFLECT(ReviveCostItem, type) {
    type.FIELD(ItemConfig).FIELD(Amount).NotNegative();
}

JSON_MEMBERS(ReviveCostItem, json) {
    json.MEMBER(Amount, "amount");
    // Written from the linked item but not read back, so a cost read from JSON has its amount and
    // no currency.
    json.WriteOnly("itemConfigId",
                   [](const ReviveCostItem& cost) { return MetaGameGlobalConfig::GetConfigId(cost.ItemConfig); });
}

REFLECT(MonetizationConfig, type) {
    type.FIELD(InstantFinishGemCostsForInventoryItems).FIELD(InstantFinishGemCostsForCampItems);
    type.FIELD(InstantFinishGemCostsForBoxItems).FIELD(CoinPurchaseGemCosts).FIELD(MetalPurchaseGemCosts);
    type.FIELD(RevivePurchaseGemCosts);
}

JSON_MEMBERS(MonetizationConfig, json) {
    json.MEMBER(InstantFinishGemCostsForInventoryItems, "instantFinishGemCostsForInventoryItems");
    json.MEMBER(InstantFinishGemCostsForCampItems, "instantFinishGemCostsForCampItems");
    json.MEMBER(InstantFinishGemCostsForBoxItems, "instantFinishGemCostsForBoxItems");
    json.MEMBER(RevivePurchaseGemCosts, "revivePurchaseGemCostList");
    json.WriteOnly("costCurvesList", CurrencyCurvesOf);
}

GLOBAL(MonetizationConfig, "Assets/GameDesign/Monetization_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<MonetizationConfig> MonetizationConfig::Instance() {
    return Globals<MonetizationConfig>::Instance();
}

int MonetizationConfig::CalculateGemCostsForAmount(const CostCurve& costCurve, int amount) {
    float gems = 0;
    int priced = 0;
    for (const GemCostSegment& segment : costCurve) {
        if (priced >= amount) {
            break;
        }
        gems += static_cast<float>(std::min(amount, segment.ToAmount) - priced) * segment.GemCostPerUnit;
        priced = segment.ToAmount;
    }
    // The lower bound also covers an empty curve and an amount of 0 or less, where the sum stays
    // 0.
    return std::max(1, Math::SaturateToInt(std::ceil(gems)));
}

// A currency with a curve costs at least 1, so a result of 0 can only mean that the item is not
// priced here.
int MonetizationConfig::GetCostForCurrency(const GameItemConfigIdentifier& configId, int amount) const {
    const MetaGameGlobalConfig::Currency& currencies = MetaGameGlobalConfig::Instance()->Currencies;
    if (configId == currencies.Coins_->ConfigId) {
        return CalculateGemCostsForAmount(CoinPurchaseGemCosts, amount);
    }
    return configId == currencies.Metal->ConfigId ? CalculateGemCostsForAmount(MetalPurchaseGemCosts, amount) : 0;
}

// With three entries, index 5 gives the third and index -1 the first. The list must not be empty,
// since `at` throws when there is no entry to fall back on.
ReviveCostItem MonetizationConfig::GetRevivePurchaseGemCost(int index) const {
    return RevivePurchaseGemCosts.at(Math::Clamp<std::ptrdiff_t>(index, 0, std::ssize(RevivePurchaseGemCosts) - 1));
}

void MonetizationConfig::Verify() {
    if (InstantFinishGemCostsForInventoryItems.empty()) {
        Dbg::Error(this, "GemCostSegments for instant finish inventory item upgrades empty!");
    }
    for (CostCurve* const curve : {&InstantFinishGemCostsForInventoryItems, &InstantFinishGemCostsForCampItems,
                                   &CoinPurchaseGemCosts, &MetalPurchaseGemCosts}) {
        // Sorting keeps equal amounts in their asset order, and the first of them sets the price:
        // the next one starts where it ends and so covers 0 units.
        std::ranges::stable_sort(*curve, {}, &GemCostSegment::ToAmount);
        for (const GemCostSegment& segment : *curve) {
            if (segment.GemCostPerUnit <= 0) {
                Dbg::Error(this, "Invalid Cost {0}. Costs have to be larger than 0", segment.GemCostPerUnit);
            }
        }
    }
}

} // namespace Vantreel
