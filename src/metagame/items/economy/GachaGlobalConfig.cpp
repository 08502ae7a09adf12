/*
 * Answers what a card upgrade costs and how far a rarity can be upgraded, and checks the gacha
 * design data for mistakes. Both lookups use the cost table of a rarity, in which the index is the
 * level being left. `Verify` runs separate passes over the item pools, upgrade costs and card
 * distributions. They only log errors and change nothing, so one run can report several problems.
 * Positions in their messages count from 1, unlike the indices in the code.
 */
#include "metagame/items/economy/GachaGlobalConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"

namespace Vantreel {
namespace {

// These leave room for rounding.
constexpr float LowestWeightSum = 0.999f;
constexpr float HighestWeightSum = 1.001f;

} // namespace

REFLECT(GachaGlobalConfig::BoxSequence, type) {
    type.FIELD(Sequence).FIELD(RepeatAt);
}

JSON_MEMBERS(GachaGlobalConfig::BoxSequence, json) {
    json.MEMBER(Sequence, "sequence");
    json.MEMBER(RepeatAt, "repeatAt");
}

REFLECT(GachaGlobalConfig::CardAmountDistribution, type) {
    type.FIELD(Weights);
}

JSON_MEMBERS(GachaGlobalConfig::CardAmountDistribution, json) {
    json.MEMBER(Weights, "weights");
}

REFLECT(GachaGlobalConfig::CardDistribution, type) {
    type.FIELD(CardAmountDistributions);
}

JSON_MEMBERS(GachaGlobalConfig::CardDistribution, json) {
    json.MEMBER(CardAmountDistributions, "cardAmountDistributions");
}

REFLECT(GachaGlobalConfig::ItemPool, type) {
    type.FIELD(Items);
}

JSON_MEMBERS(GachaGlobalConfig::ItemPool, json) {
    json.MEMBER(Items, "items");
}

REFLECT(GachaGlobalConfig::CardUpgradeCost, type) {
    type.FIELD(Rarity).FIELD(UpgradeCostsPerLevel);
}

JSON_MEMBERS(GachaGlobalConfig::CardUpgradeCost, json) {
    json.MEMBER(Rarity, "rarity");
    json.MEMBER(UpgradeCostsPerLevel, "upgradeCostsPerLevel");
}

REFLECT(GachaGlobalConfig, type) {
    type.FIELD(GachaSequence).FIELD(CardDistributions).FIELD(ItemPools);
    type.FIELD(CardsUpgradeCost).FIELD(MaxSlots);
}

JSON_MEMBERS(GachaGlobalConfig, json) {
    // The JSON keys are spelled out and need not match the fields: `GachaSequence` is stored as
    // `boxSequence`. Renaming a field must leave its key alone, or existing data no longer
    // matches.
    json.MEMBER(GachaSequence, "boxSequence");
    json.MEMBER(CardDistributions, "cardDistributions");
    json.MEMBER(ItemPools, "itemPools");
    json.MEMBER(CardsUpgradeCost, "cardsUpgradeCosts");
    json.MEMBER(MaxSlots, "maxSlots");
}

GLOBAL(GachaGlobalConfig, "Assets/GameDesign/Gacha/Gacha_Global_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GachaGlobalConfig> GachaGlobalConfig::Instance() {
    return Globals<GachaGlobalConfig>::Instance();
}

int GachaGlobalConfig::GetMaxLevel(ERarityType rarityType) const {
    // The search runs from the back, so the last entry of a rarity counts.
    const auto costs =
        std::ranges::find(CardsUpgradeCost.rbegin(), CardsUpgradeCost.rend(), rarityType, &CardUpgradeCost::Rarity);
    // The number of steps is the highest level: four entries lead from level 0 up to level 4. A
    // rarity without an entry gives -1, which differs from the 0 of an empty table.
    return costs != CardsUpgradeCost.rend() ? static_cast<int>(costs->UpgradeCostsPerLevel.size()) : -1;
}

UpgradeCost GachaGlobalConfig::GetUpgradeCost(ERarityType rarityType, int level) const {
    const auto costs = std::ranges::find(CardsUpgradeCost, rarityType, &CardUpgradeCost::Rarity);
    if (costs == CardsUpgradeCost.end()) {
        Dbg::Error(this, "No Upgrade-cost for rarity {0} found!", rarityType);
        // An unpayable price keeps a missing entry from making upgrades free.
        return UpgradeCost::Impossible();
    }
    // A level at or past the end of the table is impossible too, so an item at its maximum gets no
    // price that can be paid.
    return UpgradeCost::StepOf(costs->UpgradeCostsPerLevel, level);
}

void GachaGlobalConfig::Verify() const {
    VerifyItemPools();
    VerifyUpgradeCosts();
    VerifyDistributions();
}

void GachaGlobalConfig::VerifyItemPools() const {
    if (ItemPools.empty()) {
        Dbg::Error(this, "The item pools are empty.");
    }
    // The counter lives in the loop header and has to be raised by hand at the end of the body; a
    // `continue` would skip that and shift the later numbers.
    for (int poolNumber = 1; const ItemPool& pool : ItemPools) {
        for (int itemNumber = 1; const GameItemConfigIdentifier& item : pool.Items) {
            if (!item.IsValid()) {
                Dbg::Error(this, "The {0}. item in the {1}. item pool has no id.", itemNumber, poolNumber);
            }
            ++itemNumber;
        }
        ++poolNumber;
    }
}

void GachaGlobalConfig::VerifyUpgradeCosts() const {
    if (CardsUpgradeCost.empty()) {
        Dbg::Error(this, "The card upgrade costs are empty.");
    } else if (CardsUpgradeCost.size() != EnumValues<ERarityType>().size()) {
        // Compares only the counts, not which rarities occur.
        Dbg::Error(this, "There needs to be exactly one card upgrade cost configuration for each rarity type.");
    }
    for (int entryNumber = 1; const CardUpgradeCost& costs : CardsUpgradeCost) {
        if (costs.UpgradeCostsPerLevel.empty()) {
            Dbg::Error(this, "The {0}. card upgrade cost (for {1} items) has no levels.", entryNumber, costs.Rarity);
        }
        for (int levelNumber = 1; const UpgradeCost& step : costs.UpgradeCostsPerLevel) {
            // A default cost is 0 cards and 0 resources. A step that is free in only one of the
            // two, such as 0 cards and 100 coins, is accepted.
            if (step == UpgradeCost()) {
                Dbg::Error(this,
                           "The cost for level {0} in the {1}. card upgrade cost (for {2} items) contains 0 cards and "
                           "0 resources.",
                           levelNumber, entryNumber, costs.Rarity);
            }
            // Number 1 belongs to index 0, the step from level 0 to level 1, so the message names
            // the level that is reached.
            ++levelNumber;
        }
        ++entryNumber;
    }
}

void GachaGlobalConfig::VerifyDistributions() const {
    if (CardDistributions.empty()) {
        Dbg::Error(this, "The card distributions may not be empty.");
    }
    for (int distributionNumber = 1; const CardDistribution& distribution : CardDistributions) {
        const std::vector<CardAmountDistribution>& rows = distribution.CardAmountDistributions;
        if (rows.empty()) {
            Dbg::Error(this, "The {0}. card distributions is empty.", distributionNumber);
        } else if (rows.size() != MAX_STACKS_PER_BOX) {
            // A wrong number of rows does not end the check; the weights of the rows that exist
            // are still verified below.
            Dbg::Error(this, "The {0}. card distributions does not have {1} rows.", distributionNumber,
                       MAX_STACKS_PER_BOX);
        }
        for (int rowNumber = 1; const CardAmountDistribution& row : rows) {
            VerifyWeights(row.Weights, rowNumber++, distributionNumber);
        }
        ++distributionNumber;
    }
}

void GachaGlobalConfig::VerifyWeights(std::span<const float> weights, int rowNumber, int distributionNumber) const {
    for (int weightNumber = 1; const float weight : weights) {
        // The sum alone would not reveal this: 1.5 and -0.5 add up to 1.
        if (weight < 0 || weight > 1) {
            Dbg::Error(this, "The {0}. weight of the {1}. row in the {2}. distribution is not between 0.0 and 1.0.",
                       weightNumber, rowNumber, distributionNumber);
        }
        ++weightNumber;
    }
    // Weights of 0.3333, 0.3333 and 0.3333 add up to about 0.9999 and pass, while 0.5 and 0.4 give
    // 0.9 and are reported. A row without weights sums to 0 and is reported as well.
    if (const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
        sum < LowestWeightSum || sum > HighestWeightSum) {
        Dbg::Error(this, "The sum of weights of the {0}. row in the {1}. distribution is not 1.0 but {2}.", rowNumber,
                   distributionNumber, sum);
    }
}

} // namespace Vantreel
