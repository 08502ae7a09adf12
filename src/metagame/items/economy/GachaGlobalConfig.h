#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/ItemTypes.h"
#include "metagame/items/UpgradeCost.h"

namespace Vantreel {

/// Which boxes are handed out, what they can hold, and what upgrades with cards cost by rarity.
class GachaGlobalConfig final : public DataAsset {
    REFLECTED(GachaGlobalConfig, DataAsset);
    JSON_RECORD(GachaGlobalConfig);

public:
    /// The order in which boxes are handed out.
    struct BoxSequence {
        REFLECTED_VALUE(BoxSequence);
        JSON_RECORD(BoxSequence);

        std::vector<GameItemConfigIdentifier> Sequence;
        /// Where it goes on after its end.
        int RepeatAt = 0;
    };

    /// The shares of a box's stacks in its cards; they add up to 1.
    struct CardAmountDistribution {
        REFLECTED_VALUE(CardAmountDistribution);
        JSON_RECORD(CardAmountDistribution);

        std::vector<float> Weights;
    };

    /// One row for each possible number of stacks.
    struct CardDistribution {
        REFLECTED_VALUE(CardDistribution);
        JSON_RECORD(CardDistribution);

        std::vector<CardAmountDistribution> CardAmountDistributions;
    };

    /// The items that one island's boxes can hold.
    struct ItemPool {
        REFLECTED_VALUE(ItemPool);
        JSON_RECORD(ItemPool);

        std::vector<GameItemConfigIdentifier> Items;
    };

    /// The upgrade steps of one rarity; entry i is the step from level i.
    struct CardUpgradeCost {
        REFLECTED_VALUE(CardUpgradeCost);
        JSON_RECORD(CardUpgradeCost);

        ERarityType Rarity = ERarityType::Common;
        std::vector<UpgradeCost> UpgradeCostsPerLevel;
    };

    static constexpr int MAX_STACKS_PER_BOX = 8;

    BoxSequence GachaSequence;
    std::vector<CardDistribution> CardDistributions;
    /// By island index.
    std::vector<ItemPool> ItemPools;
    std::vector<CardUpgradeCost> CardsUpgradeCost;
    /// How many boxes a player can hold.
    int MaxSlots = 4;

    static Ref<GachaGlobalConfig> Instance();

    /// By the rarity's last entry; -1 when it has none.
    int GetMaxLevel(ERarityType rarityType) const;
    /// By the rarity's first entry.
    UpgradeCost GetUpgradeCost(ERarityType rarityType, int level) const;
    bool CanUpgradeWithCards(ERarityType rarityType, int level, int cardAmount) const {
        return cardAmount >= GetUpgradeCost(rarityType, level).CardsAmount;
    }

    /// Logs what a designer got wrong.
    void Verify() const;

private:
    void VerifyItemPools() const;
    void VerifyUpgradeCosts() const;
    void VerifyDistributions() const;
    void VerifyWeights(std::span<const float> weights, int rowNumber, int distributionNumber) const;
};

} // namespace Vantreel
