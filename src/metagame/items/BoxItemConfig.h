#pragma once

#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

/// How the cards of one rarity are spread over a box.
struct BoxRarityConfig {
    REFLECTED_VALUE(BoxRarityConfig);
    JSON_RECORD(BoxRarityConfig);

    ERarityType RarityType = ERarityType::Common;
    /// Of the box's cards, from 0 to 1.
    float CardPercentage = 1;
    int MinStacks = 1;
    int MaxStacks = 1;
};

/// How much of a resource a box yields.
struct BoxResourceAmount {
    REFLECTED_VALUE(BoxResourceAmount);
    JSON_RECORD(BoxResourceAmount);

    Ref<GameItemConfig> ItemConfig;
    int MinAmount = 1;
    int MaxAmount = 1;

    GameItemConfigIdentifier ItemConfigId() const { return BaseGameItemConfig::IdOf(ItemConfig); }
    void SetItemConfigId(const GameItemConfigIdentifier& id);

    /// Refuses content whose range is upside down.
    void CheckRange() const;
};

/// The price and the contents of a box at one level.
struct BoxLevelConfig {
    REFLECTED_VALUE(BoxLevelConfig);
    JSON_RECORD(BoxLevelConfig);

    int PriceInGems = 1;
    int TotalCards = 1;
    /// The remaining cards are common.
    std::vector<BoxRarityConfig> RarityConfigs;
    std::vector<BoxResourceAmount> ResourceAmounts;
};

/// A fixed content of a box.
struct ItemPoolOverwrite {
    REFLECTED_VALUE(ItemPoolOverwrite);
    JSON_RECORD(ItemPoolOverwrite);

    Ref<GameItemConfig> ItemConfig;
    int Amount = 0;
    int CardAmount = 1;

    GameItemConfigIdentifier ItemConfigId() const { return BaseGameItemConfig::IdOf(ItemConfig); }
    void SetItemConfigId(const GameItemConfigIdentifier& id);
};

/// The design data of a box. The server draws its cards.
class BoxItemConfig final : public BaseGameItemConfig {
    REFLECTED(BoxItemConfig, BaseGameItemConfig);
    JSON_RECORD(BoxItemConfig);

public:
    /// In one of the player's slots over `HoursToOpen`, or at once.
    ENUM(OpeningType, Slot, Instant);
    ENUM(BoxSlot, Auto, Resource_Cash, Resource_Gems, Resource_Metal, Consumable = 6, Trap, Weapon, Hero);

    OpeningType openType = OpeningType::Slot;
    float HoursToOpen = 1;
    /// Stacks of cards.
    int NumSlots = 3;
    EItemType cardType = EItemType::None;
    std::vector<BoxLevelConfig> BoxLevelConfigs;
    /// When there are any, they replace the island's item pool.
    std::vector<ItemPoolOverwrite> ItemPoolOverwrites;

    /// Logs what a designer got wrong.
    void Verify() const;

private:
    void VerifyLevel(const BoxLevelConfig& level, int levelNumber) const;
    void VerifyRarity(const BoxRarityConfig& rarity, int rarityNumber, int levelNumber) const;
};

} // namespace Vantreel
