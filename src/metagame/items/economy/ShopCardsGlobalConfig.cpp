/*
 * Answers what the card shop offers today, how many cards a pack holds and what it costs, from
 * tables in a design asset. Server time and the start date give a day number, which picks one
 * display from an island's rotation. Pack size depends on rarity and on how many cards the player
 * owns, while price depends on rarity alone. The lookups keep no state, so an answer changes only
 * with the tables, the arguments or the server's clock.
 */
#include "metagame/items/economy/ShopCardsGlobalConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "network/session/Session.h"

namespace Vantreel {

REFLECT(ShopCardsGlobalConfig::BoosterPack, type) {
    type.FIELD(CardConfig);
}

JSON_MEMBERS(ShopCardsGlobalConfig::BoosterPack, json) {
    json.MEMBER(CardConfig, "cardConfigId");
}

REFLECT(ShopCardsGlobalConfig::BoosterDisplay, type) {
    type.FIELD(BoosterPacks);
}

JSON_MEMBERS(ShopCardsGlobalConfig::BoosterDisplay, json) {
    json.MEMBER(BoosterPacks, "boosterPacks");
}

REFLECT(ShopCardsGlobalConfig::IslandCardSchedule, type) {
    type.FIELD(IslandConfig).FIELD(BoosterDisplays);
}

JSON_MEMBERS(ShopCardsGlobalConfig::IslandCardSchedule, json) {
    json.MEMBER(IslandConfig, "islandConfigId");
    json.MEMBER(BoosterDisplays, "boosterDisplays");
}

REFLECT(ShopCardsGlobalConfig::CCardSchedule, type) {
    type.FIELD(IslandCardSchedules);
}

JSON_MEMBERS(ShopCardsGlobalConfig::CCardSchedule, json) {
    json.MEMBER(IslandCardSchedules, "islandCardSchedules");
}

REFLECT(ShopCardsGlobalConfig::BoosterPackSize, type) {
    type.FIELD(minCardAmount).FIELD(maxCardAmount).FIELD(cardAmountCommon).FIELD(cardAmountRare).FIELD(cardAmountEpic);
    type.FIELD(cardAmountLegendary);
}

JSON_MEMBERS(ShopCardsGlobalConfig::BoosterPackSize, json) {
    json.MEMBER(minCardAmount, "minCardAmount");
    json.MEMBER(maxCardAmount, "maxCardAmount");
    json.MEMBER(cardAmountCommon, "cardAmountCommon");
    json.MEMBER(cardAmountRare, "cardAmountRare");
    json.MEMBER(cardAmountEpic, "cardAmountEpic");
    json.MEMBER(cardAmountLegendary, "cardAmountLegendary");
}

REFLECT(ShopCardsGlobalConfig::CBoosterPackSizeConfig, type) {
    type.FIELD(BoosterPackSizes);
}

JSON_MEMBERS(ShopCardsGlobalConfig::CBoosterPackSizeConfig, json) {
    json.MEMBER(BoosterPackSizes, "boosterPackSizes");
}

REFLECT(ShopCardsGlobalConfig::BoosterPackPrice, type) {
    type.FIELD(RarityType).FIELD(Config).FIELD(Amount).NotNegative();
}

JSON_MEMBERS(ShopCardsGlobalConfig::BoosterPackPrice, json) {
    json.MEMBER(RarityType, "rarityType");
    json.MEMBER(Config, "configId");
    json.MEMBER(Amount, "amount");
}

REFLECT(ShopCardsGlobalConfig::CBoosterPackPriceConfig, type) {
    type.FIELD(BoosterPackPrices);
}

JSON_MEMBERS(ShopCardsGlobalConfig::CBoosterPackPriceConfig, json) {
    json.MEMBER(BoosterPackPrices, "boosterPackPrices");
}

REFLECT(ShopCardsGlobalConfig, type) {
    type.FIELD(ShopCardsStartDate).FIELD(CardSchedule).FIELD(BoosterPackSizeConfig).FIELD(BoosterPackPriceConfig);
}

JSON_MEMBERS(ShopCardsGlobalConfig, json) {
    json.MEMBER(ShopCardsStartDate, "shopCardsStartDate");
    json.MEMBER(CardSchedule, "cardSchedule");
    json.MEMBER(BoosterPackSizeConfig, "boosterPackSizeConfig");
    json.MEMBER(BoosterPackPriceConfig, "boosterPackPriceConfig");
}

// A config made as the fallback has empty tables: no island has cards on sale, pack sizes come out
// as 1 with an error, and there are no prices.
GLOBAL(ShopCardsGlobalConfig, "Assets/GameDesign/ShopCards/Shop_Cards_Global_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<ShopCardsGlobalConfig> ShopCardsGlobalConfig::Instance() {
    return Globals<ShopCardsGlobalConfig>::Instance();
}

DateTime ShopCardsGlobalConfig::GetActivationDay() const {
    if (ShopCardsStartDate.empty()) {
        // Now minus now is no time at all, so the rotation stays on the day given by the offset
        // instead of moving on.
        return Session::ServerTime();
    }
    try {
        // The quotes make the slashes literal characters. Month and day need two digits, as in
        // "2017/03/01".
        return DateTime::ParseExact(ShopCardsStartDate, "yyyy'/'MM'/'dd");
    } catch (const FormatError& error) {
        // The error stops here so that a mistyped date costs the shop its rotation but not its
        // offers. The result is the same as for an empty date, except that it is logged.
        Dbg::Error(this, "Cannot parse ShopCardsStartDate. Calculating days since activation as 0: %{0}%", error);
        return Session::ServerTime();
    }
}

// Counts whole days. With a start of 2017/03/01, a server time of 2017/03/04 15:00 and an offset
// of 1, the result is 3 + 1 = 4. It is negative when the start lies far enough ahead, so callers
// must not use it as an index directly.
int ShopCardsGlobalConfig::GetDaysSinceActivation(int dayOffset) const {
    return (Session::ServerTime() - GetActivationDay()).Days() + dayOffset;
}

std::vector<std::string> ShopCardsGlobalConfig::GetAllAvailableCardIdsForIsland(std::string_view islandId,
                                                                                int dayOffset) const {
    std::vector<std::string> cardIds;
    for (const IslandCardSchedule& schedule : CardSchedule.IslandCardSchedules) {
        // Leaving out empty schedules also protects the remainder below from a division by zero.
        // Several schedules for the same island add up, and a card that is in more than one of
        // them is listed more than once.
        if (schedule.IslandConfig.Id() != islandId || schedule.BoosterDisplays.empty()) {
            continue;
        }
        // The rotation runs on backwards before day 0.
        const std::ptrdiff_t count = std::ssize(schedule.BoosterDisplays);
        // The remainder of a negative number is negative in C++, hence the added count. With three
        // displays, day 4 gives (1 + 3) % 3 = 1, and day -1 gives (-1 + 3) % 3 = 2, the last
        // display.
        const BoosterDisplay& today =
            schedule.BoosterDisplays[(GetDaysSinceActivation(dayOffset) % count + count) % count];
        for (const BoosterPack& pack : today.BoosterPacks) {
            cardIds.push_back(pack.CardConfig.Id());
        }
    }
    return cardIds;
}

// Where rows overlap, their order decides: with rows 0 to 10 and 10 to 50, a player with 10 cards
// gets the first. Numbers that fall in a gap or past the last row end in the error, so the rows
// should join up and the last one should reach high enough.
int ShopCardsGlobalConfig::GetCardAmountByRarityAndTotalCards(ERarityType rarity, int numOfOwnedCards) const {
    for (const BoosterPackSize& packSize : BoosterPackSizeConfig.BoosterPackSizes) {
        if (numOfOwnedCards >= packSize.minCardAmount && numOfOwnedCards <= packSize.maxCardAmount) {
            return GetBoosterPackSizeForRarity(packSize, rarity);
        }
    }
    Dbg::Error(this, "Undefinined card amount - returning amount of 1.");
    return 1;
}

int ShopCardsGlobalConfig::GetBoosterPackSizeForRarity(const BoosterPackSize& packSize, ERarityType rarity) const {
    switch (rarity) {
    case ERarityType::Common:
        return packSize.cardAmountCommon;
    case ERarityType::Rare:
        return packSize.cardAmountRare;
    case ERarityType::Epic:
        return packSize.cardAmountEpic;
    case ERarityType::Legendary:
        return packSize.cardAmountLegendary;
    }
    // Reached only by a value outside the four cases, such as a rarity that was added to the enum
    // but not here.
    Dbg::Error(this, "Undefinined rarity - returning amount of 1.");
    return 1;
}

// The first row for the rarity wins, and the caller gets a copy of it. A missing row is not
// logged, unlike a missing pack size, so the caller has to deal with the empty result.
std::optional<ShopCardsGlobalConfig::BoosterPackPrice>
ShopCardsGlobalConfig::GetBoosterPackPrizeByRarity(ERarityType rarity) const {
    const std::vector<BoosterPackPrice>& prices = BoosterPackPriceConfig.BoosterPackPrices;
    const auto price = std::ranges::find(prices, rarity, &BoosterPackPrice::RarityType);
    return price != prices.end() ? std::optional(*price) : std::nullopt;
}

} // namespace Vantreel
