/*
 * Binds the design data of a box to reflection and JSON, and checks it for mistakes. The records
 * nest: a box holds levels, and a level holds its rarity shares and resource amounts. References
 * to items are written as ids taken from the linked config, and SetItemConfigId turns an id back
 * into a reference through GameItemsLibrary. CheckRange throws on a bad range, whereas Verify and
 * its helpers report each problem and carry on, so one run can show several.
 */
#include "metagame/items/BoxItemConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/economy/GachaGlobalConfig.h"

namespace Vantreel {
namespace {

/// Leaves room for rounding.
constexpr float HighestPercentageSum = 1.001f;

} // namespace

REFLECT(BoxRarityConfig, type) {
    type.FIELD(RarityType).FIELD(CardPercentage).FIELD(MinStacks).FIELD(MaxStacks);
}

JSON_MEMBERS(BoxRarityConfig, json) {
    json.MEMBER(RarityType, "rarityType");
    json.MEMBER(CardPercentage, "cardPercentage");
    json.MEMBER(MinStacks, "minStacks");
    json.MEMBER(MaxStacks, "maxStacks");
}

REFLECT(BoxResourceAmount, type) {
    type.FIELD(ItemConfig).FIELD(MinAmount).NotNegative().FIELD(MaxAmount).NotNegative();
    // NotNegative looks at one field at a time, so comparing the minimum with the maximum needs a
    // check of the whole record.
    type.ContentCheck(&BoxResourceAmount::CheckRange);
}

JSON_MEMBERS(BoxResourceAmount, json) {
    json.MEMBER(MinAmount, "minAmount");
    json.MEMBER(MaxAmount, "maxAmount");
    // Written through a getter, since the record stores a reference and not the id; this binding
    // doesn't read the id back.
    json.WriteOnly("resourceGuid", &BoxResourceAmount::ItemConfigId);
}

REFLECT(BoxLevelConfig, type) {
    type.FIELD(PriceInGems).NotNegative().FIELD(TotalCards).FIELD(RarityConfigs).FIELD(ResourceAmounts);
}

JSON_MEMBERS(BoxLevelConfig, json) {
    json.MEMBER(PriceInGems, "priceInGems");
    json.MEMBER(TotalCards, "totalCards");
    json.MEMBER(RarityConfigs, "rarityConfigs");
    json.MEMBER(ResourceAmounts, "resourceAmounts");
}

REFLECT(ItemPoolOverwrite, type) {
    type.FIELD(ItemConfig).FIELD(Amount).NotNegative().FIELD(CardAmount).NotNegative();
}

JSON_MEMBERS(ItemPoolOverwrite, json) {
    json.MEMBER(Amount, "amount");
    json.MEMBER(CardAmount, "cardAmount");
    json.WriteOnly("itemConfigId", &ItemPoolOverwrite::ItemConfigId);
}

REFLECT(BoxItemConfig, type) {
    type.FIELD(openType).FIELD(HoursToOpen).FIELD(NumSlots).FIELD(cardType).FIELD(BoxLevelConfigs);
    type.FIELD(ItemPoolOverwrites);
}

// The keys are independent of the member names, as openType under "openingType" shows. Renaming a
// member is harmless to the data, but changing a key breaks what was written with the old one.
JSON_MEMBERS(BoxItemConfig, json) {
    json.Extends<BaseGameItemConfig>();
    json.MEMBER(openType, "openingType");
    json.MEMBER(HoursToOpen, "hoursToOpen");
    json.MEMBER(NumSlots, "numSlots");
    json.MEMBER(cardType, "cardType");
    json.MEMBER(BoxLevelConfigs, "boxLevelConfigs");
    json.MEMBER(ItemPoolOverwrites, "itemPoolOverwrites");
}

// Keeps only the resolved reference and not the id, so the result depends on what the library
// holds at the time of the call, and ItemConfigId() later derives the id from that reference.
void BoxResourceAmount::SetItemConfigId(const GameItemConfigIdentifier& id) {
    ItemConfig = GameItemsLibrary::Instance().GetItem(id).As<GameItemConfig>();
}

void BoxResourceAmount::CheckRange() const {
    // Equal bounds are valid and mean a fixed amount: 5 to 5 passes, 6 to 5 throws.
    if (MinAmount > MaxAmount) {
        throw FormatError(Format("MinAmount: {0} is above the MaxAmount of {1}", MinAmount, MaxAmount));
    }
}

void ItemPoolOverwrite::SetItemConfigId(const GameItemConfigIdentifier& id) {
    ItemConfig = GameItemsLibrary::Instance().GetItem(id).As<GameItemConfig>();
}

void BoxItemConfig::Verify() const {
    if (HoursToOpen < 0) {
        Dbg::Error(this, "The HoursToOpen may not be negative, but are {0}.", HoursToOpen);
    }
    if (NumSlots > GachaGlobalConfig::MAX_STACKS_PER_BOX) {
        Dbg::Error(this, "There may be at most {0} slots in one box, but in this one there are {1}",
                   GachaGlobalConfig::MAX_STACKS_PER_BOX, NumSlots);
    }
    if (BoxLevelConfigs.empty()) {
        Dbg::Error(this, "Every BoxItemConfig need to contain at least 1 BoxLevelConfig.");
    }
    // Numbers start at 1 because the messages speak of the "1. box level config". An empty list
    // skips the loop, having been reported just above.
    for (int levelNumber = 1; const BoxLevelConfig& level : BoxLevelConfigs) {
        VerifyLevel(level, levelNumber++);
    }
    if (std::ranges::any_of(ItemPoolOverwrites, [](const auto& entry) { return !entry.ItemConfig; })) {
        Dbg::Error(this, "The item pool overwrites contain one or more empty entries.");
    }
    // One of the two amounts is enough. The defaults, Amount 0 and CardAmount 1, pass, while 0 and
    // 0 is reported, once for the whole list however many entries are affected.
    if (std::ranges::any_of(ItemPoolOverwrites,
                            [](const auto& entry) { return entry.Amount < 1 && entry.CardAmount < 1; })) {
        Dbg::Error(this, "The item pool overwrites contain one or more entries with amount and card amount = 0.");
    }
}

void BoxItemConfig::VerifyLevel(const BoxLevelConfig& level, int levelNumber) const {
    // With 3 slots, 2 cards are reported and 3 pass.
    if (level.TotalCards < NumSlots) {
        Dbg::Error(this,
                   "The total number of cards of the {0}. box level config is {1}, which is smaller than the number of "
                   "box slots, which is {2}.",
                   levelNumber, level.TotalCards, NumSlots);
    }
    float percentageSum = 0;
    for (int rarityNumber = 1; const BoxRarityConfig& rarity : level.RarityConfigs) {
        VerifyRarity(rarity, rarityNumber++, levelNumber);
        percentageSum += rarity.CardPercentage;
    }
    // Only a sum that is too high is wrong, because the share left over goes to common cards: 0.6
    // and 0.3 leave 0.1 for them. Two entries that both keep the default CardPercentage of 1 add
    // up to 2 and are reported.
    if (percentageSum > HighestPercentageSum) {
        Dbg::Error(this,
                   "The sum of card percentages of all rarity configs in the {0}. box level config is {1}, which is "
                   "greater than 1.0.",
                   levelNumber, percentageSum);
    }
}

void BoxItemConfig::VerifyRarity(const BoxRarityConfig& rarity, int rarityNumber, int levelNumber) const {
    // Passes the same three arguments for every message: {0} is the rarity number, {1} the level
    // number and {2} the slot count. New messages have to keep to that order.
    const auto reportIf = [&](bool isWrong, std::string_view message) {
        if (isWrong) {
            Dbg::Error(this, message, rarityNumber, levelNumber, NumSlots);
        }
    };
    // Common is also the default of RarityType, so an entry whose type was never set is caught
    // here.
    reportIf(rarity.RarityType == ERarityType::Common,
             "The {0}. rarity config in the {1}. box level config has the type Common, but it is not necessary to "
             "define a rarity config for common cards.");
    reportIf(rarity.CardPercentage < 0 || rarity.CardPercentage > 1,
             "The card percentage of the {0}. rarity config in the {1}. box level config is not between 0.0 and 1.0.");
    reportIf(rarity.MinStacks < 0 || rarity.MinStacks > NumSlots,
             "The min stacks of the {0}. rarity config in the {1}. box level config is not between 0 and and the "
             "number of box slots, which is {2}.");
    reportIf(rarity.MaxStacks < 0 || rarity.MaxStacks > NumSlots,
             "The max stacks of the {0}. rarity config in the {1}. box level config is not between 0 and and the "
             "number of box slots, which is {2}.");
    // Both bounds can lie within the slots and still be reversed: with 3 slots, a minimum of 3 and
    // a maximum of 1 pass the two checks above and fail here.
    reportIf(rarity.MaxStacks < rarity.MinStacks,
             "The min stacks of the {0}. rarity config in the {1}. box level config is greater than the max stacks.");
}

} // namespace Vantreel
