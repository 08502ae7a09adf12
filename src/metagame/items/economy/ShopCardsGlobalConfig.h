#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/ItemTypes.h"

namespace Vantreel {

/// Which cards the shop sells on which island and day, how many to a pack and at what price.
class ShopCardsGlobalConfig final : public DataAsset {
    REFLECTED(ShopCardsGlobalConfig, DataAsset);
    JSON_RECORD(ShopCardsGlobalConfig);

public:
    /// An offer of one item's cards.
    struct BoosterPack {
        REFLECTED_VALUE(BoosterPack);
        JSON_RECORD(BoosterPack);

        GameItemConfigIdentifier CardConfig;
    };

    /// The offers of one day.
    struct BoosterDisplay {
        REFLECTED_VALUE(BoosterDisplay);
        JSON_RECORD(BoosterDisplay);

        std::vector<BoosterPack> BoosterPacks;
    };

    /// The displays that one island shows in turn.
    struct IslandCardSchedule {
        REFLECTED_VALUE(IslandCardSchedule);
        JSON_RECORD(IslandCardSchedule);

        GameItemConfigIdentifier IslandConfig;
        std::vector<BoosterDisplay> BoosterDisplays;
    };

    /// The schedules of all islands.
    struct CCardSchedule {
        REFLECTED_VALUE(CCardSchedule);
        JSON_RECORD(CCardSchedule);

        std::vector<IslandCardSchedule> IslandCardSchedules;
    };

    /// The cards in a pack for a player who has collected between two numbers of them, both included.
    struct BoosterPackSize {
        REFLECTED_VALUE(BoosterPackSize);
        JSON_RECORD(BoosterPackSize);

        int minCardAmount = 0;
        int maxCardAmount = 0;
        int cardAmountCommon = 0;
        int cardAmountRare = 0;
        int cardAmountEpic = 0;
        int cardAmountLegendary = 0;
    };

    /// The pack sizes; the first row that fits applies.
    struct CBoosterPackSizeConfig {
        REFLECTED_VALUE(CBoosterPackSizeConfig);
        JSON_RECORD(CBoosterPackSizeConfig);

        std::vector<BoosterPackSize> BoosterPackSizes;
    };

    /// The price of one card of a rarity.
    struct BoosterPackPrice {
        REFLECTED_VALUE(BoosterPackPrice);
        JSON_RECORD(BoosterPackPrice);

        ERarityType RarityType = ERarityType::Common;
        /// The currency.
        GameItemConfigIdentifier Config;
        int Amount = 0;
    };

    /// The prices of all rarities.
    struct CBoosterPackPriceConfig {
        REFLECTED_VALUE(CBoosterPackPriceConfig);
        JSON_RECORD(CBoosterPackPriceConfig);

        std::vector<BoosterPackPrice> BoosterPackPrices;
    };

    /// Day 0 of the rotation, such as "2017/03/01".
    std::string ShopCardsStartDate;
    CCardSchedule CardSchedule;
    CBoosterPackSizeConfig BoosterPackSizeConfig;
    CBoosterPackPriceConfig BoosterPackPriceConfig;

    static Ref<ShopCardsGlobalConfig> Instance();

    /// The present server time when there is no readable start date.
    DateTime GetActivationDay() const;
    int GetDaysSinceActivation(int dayOffset) const;
    /// The GUIDs of the items whose cards are on sale today.
    std::vector<std::string> GetAllAvailableCardIdsForIsland(std::string_view islandId, int dayOffset) const;

    // Both log an error and answer 1 when the tables have no answer.
    int GetCardAmountByRarityAndTotalCards(ERarityType rarity, int numOfOwnedCards) const;
    int GetBoosterPackSizeForRarity(const BoosterPackSize& packSize, ERarityType rarity) const;

    std::optional<BoosterPackPrice> GetBoosterPackPrizeByRarity(ERarityType rarity) const;
};

} // namespace Vantreel
