/*
 * Decides which box a player wins next and what a box holds, from the design's tables and the
 * player's state. Winning and filling are separate steps: `WinNextBox` advances the player's count
 * of boxes won and grants a closed box with its level, while `FillBox` only draws contents and
 * returns them. Resources are drawn for every box, then either its fixed list is added or cards
 * are dealt by rarity from the pool of its level.
 */
#include "server/world/Boxes.h"

#include "engine/math/Math.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

using ItemIds = std::vector<std::string>;

ItemIds CardsOfRarity(const Design& rules, int boxLevel, const Json& rarity) {
    auto ids = FromWire<ItemIds>(Clamped(rules.At("gacha").At("itemPools"), boxLevel).At("items"));
    std::erase_if(ids, [&](const std::string& id) { return rules.Item(id).At("RarityType") != rarity; });
    return ids;
}

/// Shares the cards evenly among at most `stacks` different items, and gives the number of items.
int Deal(Rewards& contents, ItemIds candidates, int cards, int stacks, Random& dice) {
    // No more stacks than cards or candidates, so that each stack gets at least one card and no
    // draw is made from an empty list.
    stacks = std::min({stacks, cards, static_cast<int>(candidates.size())});
    for (int left = stacks; left > 0; --left) {
        const auto drawn = candidates.begin() + dice.Next(static_cast<int>(candidates.size()));
        // Dividing what is left by the stacks left hands out every card despite the rounding: 10
        // cards in 3 stacks become 3, 3 and 4.
        contents.push_back({.ConfigId = *drawn, .Cards = cards / left});
        cards -= cards / left;
        // A drawn item leaves the candidates, so it cannot get a second stack from this deal.
        candidates.erase(drawn);
    }
    return std::max(stacks, 0);
}

/// The rarer cards get their share first, and the common ones whatever is left.
void DealCards(Rewards& contents, const Design& rules, const Json& box, int level, Random& dice) {
    const Json& filling = Clamped(box.At("boxLevelConfigs"), level);
    const int total = filling.At("totalCards").AsInt();
    int cardsLeft = total;
    int stacksLeft = box.At("numSlots").AsInt();
    for (const Json& rarity : ListOf(filling.At("rarityConfigs"))) {
        // The upper bound of `Next` is exclusive, hence the 1 added: a minimum of 1 and a maximum
        // of 3 give 1 to 3 stacks.
        const int stacks = dice.Next(rarity.At("minStacks").AsInt(), rarity.At("maxStacks").AsInt() + 1);
        const int share = Math::RoundToInt(total * rarity.At("cardPercentage").AsDouble());
        // Raises a small share to one card per stack, within what is left. Of 50 cards, 2 percent
        // is 1 card, but 3 stacks make it 3.
        const int cards = std::min(std::max(share, stacks), cardsLeft);
        // When nothing is dealt, because no stack was rolled or the pool has no such card, the
        // share stays in the remainder for the common cards.
        if (const int dealt =
                Deal(contents, CardsOfRarity(rules, level, rarity.At("rarityType")), cards, stacks, dice)) {
            cardsLeft -= cards;
            stacksLeft -= dealt;
        }
    }
    // At least one stack, even if the rarer cards have used all slots, so that the remaining cards
    // still have somewhere to go.
    Deal(contents, CardsOfRarity(rules, level, "Common"), cardsLeft, std::max(stacksLeft, 1), dice);
}

} // namespace

bool NeedsSlot(const Design& rules, const std::string& configId) {
    return rules.Item(configId).At("openingType") == Json("Slot");
}

bool HasFreeBoxSlot(const Design& rules, const Player& player) {
    return FreeBoxSlots(rules, player) > 0;
}

// Can fall below zero if the player holds more such boxes than there are slots, so test for more
// than zero, as `HasFreeBoxSlot` does.
int FreeBoxSlots(const Design& rules, const Player& player) {
    const auto used =
        std::ranges::count_if(player.Boxes, [&](const Box& box) { return NeedsSlot(rules, box.ConfigId); });
    return rules.At("gacha").At("maxSlots").AsInt() - static_cast<int>(used);
}

int BoxLevelOf(World& world, const Player& player) {
    if (const Isle* const isle = world.IsleOf(player)) {
        if (const int mapIndex = world.Rules.Island(isle->ConfigId).At("mapIndex").AsInt(); mapIndex >= 0) {
            return mapIndex;
        }
    }
    return std::max(0, static_cast<int>(player.Conquests.size()) - 1);
}

Rewards WinNextBox(World& world, Player& player) {
    const Json& order = world.Rules.At("gacha").At("boxSequence");
    const int length = static_cast<int>(order.At("sequence").Size());
    if (length == 0 || !HasFreeBoxSlot(world.Rules, player)) {
        return {};
    }
    // The count advances only after the checks above, so a win without a free slot does not use up
    // an entry of the sequence.
    int position = player.Books.BoxesWon++;
    if (position >= length) {
        const int repeatAt = std::clamp(order.At("repeatAt").AsInt(), 0, length - 1);
        // Past the end, the part from `repeatAt` on goes round. With a length of 10 and `repeatAt`
        // 4, position 10 becomes 4, 15 becomes 9 and 16 is 4 again. The clamp keeps the divisor at
        // 1 or more.
        position = repeatAt + (position - length) % (length - repeatAt);
    }
    const std::string& configId = order.At("sequence").At(position).AsString();
    return Inventory(world, player).Grant({{.ConfigId = configId, .Amount = 1, .Level = BoxLevelOf(world, player)}});
}

Rewards FillBox(World& world, const std::string& configId, int level) {
    const Json& box = world.Rules.Item(configId);
    Random dice = world.NewDice();
    Rewards contents;
    for (const Json& resource : ListOf(Clamped(box.At("boxLevelConfigs"), level).At("resourceAmounts"))) {
        contents.push_back(
            {.ConfigId = resource.At("resourceGuid").AsString(),
             .Amount = dice.Next(resource.At("minAmount").AsInt(), resource.At("maxAmount").AsInt() + 1)});
    }

    // A box with a list of its own holds exactly that in place of drawn cards.
    const Json::ItemList& fixed = ListOf(box.At("itemPoolOverwrites"));
    for (const Json& entry : fixed) {
        contents.push_back({.ConfigId = entry.At("itemConfigId").AsString(),
                            .Amount = entry.At("amount").AsInt(),
                            .Cards = entry.At("cardAmount").AsInt()});
    }
    if (fixed.empty()) {
        DealCards(contents, world.Rules, box, level, dice);
    }
    return contents;
}

} // namespace Server
