#pragma once

#include "server/world/World.h"

namespace Server {

/// Amounts by item.
using Price = OrderedMap<std::string, int>;

/// The one door through which a player's items come and go.
class Inventory {
public:
    Inventory(World& world, Player& owner) : _World(world), _Owner(owner) {}
    /// The caller's.
    explicit Inventory(World& world) : Inventory(world, world.Me()) {}

    /// Adds a locked entry for an item that the player never had, which invalidates references to the others.
    Stock& Of(const std::string& configId);
    int Level(const std::string& configId) const;
    /// Includes what has refilled by now.
    int Amount(const std::string& configId) const;
    /// None for an item without a limit. For a trap, how many may stand in a camp.
    std::optional<int> MaxAmount(const std::string& configId) const;

    /// Stays between 0 and the maximum. A negative amount takes away.
    void Add(const std::string& configId, int amount);
    /// The traps that already stand follow.
    void SetLevel(const std::string& configId, int level);

    /// Refuses a request that was built from other amounts than the player has: a map from item to amount.
    void CheckAmounts(const Json& believed) const;
    /// Whether the player has the levels and has finished the islands that a list of requirements names.
    bool Meets(const Json& requirements) const;
    /// What such a list asks for an item of that level and boost level. Refuses when it is not met.
    Price PriceOf(const Json& requirements, int level = 1, int boostLevel = 0) const;
    /// The same for the terms of buying or upgrading: their conditions, and their ordinary or their instant price.
    Price PriceUnder(const Json& terms, int level, int boostLevel = 0, bool isInstant = false) const;
    /// Buys what is missing of a price with at most `gemBudget` gems, or else refuses; refuses a price with a negative
    /// amount too.
    void TopUp(const Price& price, int gemBudget, ECode whenShort = ECode::NotEnoughResources);
    /// Takes a price, having bought what is missing of it as `TopUp` does.
    void Pay(const Price& price, int gemBudget = 0, ECode whenShort = ECode::NotEnoughResources);
    void PayGems(int gems, ECode whenShort = ECode::NotEnoughGems);
    /// Takes cards of an item; refuses a negative number of them too.
    void PayCards(const std::string& configId, int cards, ECode whenShort = ECode::NotEnoughCards);

    /// Refuses rewards that could not be granted whole: an amount that would pass its item's maximum, a box that needs
    /// a slot when none is left for it, or a level that the item has already. A reward that fills up to a share of the
    /// maximum always fits.
    void CheckRoomFor(const Rewards& rewards) const;
    /// Gives what was really granted: each amount as far as its item's maximum took it, and nothing of a reward that
    /// added nothing. A box stays closed, and is lost if it needs a slot and none is free. A negative level of a box
    /// stands for the player's own.
    Rewards Grant(const Rewards& rewards);

private:
    /// What a reward adds as the items stand, before any maximum or slot bounds it: boxes, each in a slot of its own if
    /// their kind needs one, or else an amount, cards and a level of one item.
    struct Addition {
        int Boxes = 0;
        bool NeedsSlots = false;
        /// For a reward that fills up to a share of the maximum, what takes the item there, which always fits.
        int Amount = 0;
        bool IsRefill = false;
        int Cards = 0;
        /// The level that the item is raised to, within its levels; 0 for none.
        int Level = 0;
        /// A reward of nothing but a level, which adds nothing to an item that has that level already.
        bool IsLevelOnly = false;
    };

    const Json* Limits(const std::string& configId) const;
    int RefillPerHour(const std::string& configId) const;
    Addition AddedBy(const Reward& reward) const;
    std::optional<Reward> GrantBox(Reward reward, const Addition& added);
    Reward GrantItem(Reward reward, const Addition& added);

    World& _World;
    Player& _Owner;
};

/// Of a single `{"itemConfigId": ..., "amount": ...}`.
Price PriceIn(const Json& cost);

} // namespace Server
