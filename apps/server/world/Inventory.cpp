/*
 * Computes what a player holds and applies prices and rewards to it. An amount is stored as a
 * count and the time of that count, and reading it adds the refill since then, so all changes of
 * amounts here go through Add, which settles both together. Add clips silently at 0 and at the
 * maximum; payments therefore check or buy what is missing first, and Grant measures what arrived.
 * Limits depend on item levels, so raising a level can change how much another item may hold.
 */
#include "server/world/Inventory.h"

#include "engine/math/Math.h"
#include "server/world/Boxes.h"

namespace Server {

// Boxes are kept in a list of their own, so their ids are refused here instead of getting a stock
// entry. A new entry counts from now, so no refill is credited for the time before it existed.
Stock& Inventory::Of(const std::string& configId) {
    if (Stock* const stock = FindBy(_Owner.Items, &Stock::ConfigId, configId)) {
        return *stock;
    }
    Require(!_World.Rules.IsOfType(configId, "Gacha"), ECode::UnknownItem);
    return _Owner.Items.emplace_back(Stock{.ConfigId = configId, .CountedAt = _World.Now});
}

int Inventory::Level(const std::string& configId) const {
    const Stock* const stock = FindBy(_Owner.Items, &Stock::ConfigId, configId);
    return stock ? stock->Level : 0;
}

int Inventory::Amount(const std::string& configId) const {
    const Stock* const stock = FindBy(_Owner.Items, &Stock::ConfigId, configId);
    if (!stock) {
        return 0;
    }
    // A count dated after the present gives no negative refill.
    const double hours = std::max(0.0, (_World.Now - stock->CountedAt).TotalHours());
    const int amount = Math::SaturateToInt(stock->Amount + hours * RefillPerHour(configId));
    // Without a limit the amount is its own upper bound. The inner maximum with 0 keeps that bound
    // from falling below the lower one, which std::clamp requires.
    return std::clamp(amount, 0, MaxAmount(configId).value_or(std::max(amount, 0)));
}

std::optional<int> Inventory::MaxAmount(const std::string& configId) const {
    const Json* const limits = Limits(configId);
    return limits ? std::optional(limits->At("maxAmount").AsInt()) : std::nullopt;
}

int Inventory::RefillPerHour(const std::string& configId) const {
    const Json* const limits = Limits(configId);
    return limits ? limits->At("rateOfChangePerHour").AsInt() : 0;
}

// The maximum and the refill rate come from the same row, chosen by the level of the reference
// item, which may be another item than this one. Null means that the item has neither limit nor
// refill.
const Json* Inventory::Limits(const std::string& configId) const {
    const Json& amounts = _World.Rules.Item(configId).Get("amountConfig");
    if (amounts.Get("levelTable").Size() == 0) {
        return nullptr;
    }
    return &Clamped(amounts.At("levelTable"), Level(TextOf(amounts.At("referenceItemConfigId"))));
}

void Inventory::Add(const std::string& configId, int amount) {
    if (amount == 0) {
        return;
    }
    // The client takes the largest integer for a marker.
    const int limit = MaxAmount(configId).value_or(std::numeric_limits<int>::max() - 1);
    // Read before the entry is changed below, since it is worked out from the old count and its
    // time.
    const int present = Amount(configId);
    const int rate = RefillPerHour(configId);
    Stock& stock = Of(configId);

    // The time spent on the next unit is kept.
    const bool isRefilling = rate > 0 && present < limit;
    // At 4 an hour, 35 minutes after a count of 10, 12 are present: the time moves on by 2 / 4
    // hours, and the other 5 minutes go on counting. A full stock starts from now instead, or else
    // the hours it spent full would at once refill what is taken from it.
    stock.CountedAt =
        isRefilling ? stock.CountedAt.AddHours(static_cast<double>(present - stock.Amount) / rate) : _World.Now;
    // The sum is made in 64 bits because two large ints could overflow before the clamp. With a
    // limit of 100, 90 and 20 more give 100, and 90 less 95 gives 0, without any refusal.
    stock.Amount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{present} + amount, 0, limit));
}

// Standing pieces carry a level of their own, so both places must change together.
void Inventory::SetLevel(const std::string& configId, int level) {
    Of(configId).Level = level;
    for (CampPiece& piece : _Owner.Camp) {
        if (piece.ConfigId == configId) {
            piece.Level = level;
        }
    }
}

void Inventory::CheckAmounts(const Json& believed) const {
    for (const auto& [configId, amount] : believed.Members()) {
        // The client's clock may be a second off, and so its count of an item that refills by one.
        const int tolerance = RefillPerHour(configId) != 0 ? 1 : 0;
        Require(std::abs(amount.AsDouble() - Amount(configId)) <= tolerance, ECode::Outdated);
    }
}

// An empty list is met. A requirement with neither an island nor a level, such as a mere price,
// counts as met too, which lets conditions and prices share one list.
bool Inventory::Meets(const Json& requirements) const {
    return std::ranges::all_of(ListOf(requirements), [this](const Json& requirement) {
        if (const Json* const islandId = requirement.Find("islandConfigId")) {
            return FindBy(_Owner.Conquests, &Conquest::IslandConfigId, islandId->AsString()) != nullptr;
        }
        const Json* const level = requirement.Find("level");
        return !level || Level(TextOf(requirement.At("itemConfigId"))) >= level->AsInt();
    });
}

Price Inventory::PriceOf(const Json& requirements, int level, int boostLevel) const {
    Require(Meets(requirements), ECode::RequirementsNotMet);
    Price price;
    for (const Json& requirement : ListOf(requirements)) {
        // With amounts of 100, 250 and 600, level 2 reads index 1 and costs 250, whereas a boost
        // level is itself the index, so boost level 0 reads the first. Several requirements for
        // the same item add up.
        if (const Json& amounts = requirement.Get("amounts"); amounts.Size() > 0) {
            const bool isBoost = TextOf(requirement.Get("$type")).ends_with("BoostItemRequirement");
            price[requirement.At("itemConfigId").AsString()] +=
                Clamped(amounts, isBoost ? boostLevel : level - 1).AsInt();
        }
    }
    return price;
}

// Conditions and price are joined into one list, so a level demanded by either part is checked
// before anything is priced.
Price Inventory::PriceUnder(const Json& terms, int level, int boostLevel, bool isInstant) const {
    Json requirements = terms.At("availabilityRequirements");
    for (const Json& requirement :
         ListOf(terms.At(isInstant ? "instantPurchaseRequirements" : "purchaseRequirements"))) {
        requirements.Add(requirement);
    }
    return PriceOf(requirements, level, boostLevel);
}

void Inventory::TopUp(const Price& price, int gemBudget, ECode whenShort) {
    // Taking a negative amount would pay the buyer, whatever the design data says.
    Require(std::ranges::none_of(price, [](const auto& entry) { return entry.second < 0; }), ECode::AmountLessThanZero);
    int gems = 0;
    for (const auto& [configId, amount] : price) {
        if (const int missing = amount - Amount(configId); missing > 0) {
            const std::optional<int> cost = _World.Rules.GemsForResource(configId, missing);
            // The budget bounds only the gems spent on missing items, not gems that the price
            // itself names. An item without a gem cost cannot be bought and is refused in the same
            // way.
            Require(cost && gems + *cost <= gemBudget, whenShort);
            gems += *cost;
            Add(configId, missing);
        }
    }
    // Gems that the price names must be left over after the purchase: a price with 50 gems whose
    // missing items cost 3 needs 53.
    const int* const gemsInPrice = price.Find(_World.Rules.Gems());
    Require(gems + (gemsInPrice ? *gemsInPrice : 0) <= Amount(_World.Rules.Gems()), ECode::NotEnoughGems);
    PayGems(gems);
}

void Inventory::Pay(const Price& price, int gemBudget, ECode whenShort) {
    // Must come before the taking, because Add stops at 0 without complaint and would let a short
    // buyer through.
    TopUp(price, gemBudget, whenShort);
    for (const auto& [configId, amount] : price) {
        Add(configId, -amount);
    }
}

void Inventory::PayGems(int gems, ECode whenShort) {
    // A negative number would become an addition below.
    Require(gems >= 0, ECode::AmountLessThanZero);
    Require(gems <= Amount(_World.Rules.Gems()), whenShort);
    Add(_World.Rules.Gems(), -gems);
}

void Inventory::PayCards(const std::string& configId, int cards, ECode whenShort) {
    Require(cards >= 0, ECode::AmountLessThanZero);
    Stock& stock = Of(configId);
    Require(cards <= stock.Cards, whenShort);
    stock.Cards -= cards;
}

// Changes nothing; the check and the granting both rely on it and so read a reward alike. A box
// reward with amount 0 still means one box.
Inventory::Addition Inventory::AddedBy(const Reward& reward) const {
    const std::string& configId = reward.ConfigId;
    if (_World.Rules.IsOfType(configId, "Gacha")) {
        return {.Boxes = std::max(1, reward.Amount), .NeedsSlots = NeedsSlot(_World.Rules, configId)};
    }
    Addition added{.Amount = reward.Amount,
                   .Cards = reward.Cards,
                   .Level = reward.Level > 0 ? std::min(reward.Level, _World.Rules.MaxLevel(configId)) : 0};
    if (const std::optional<int> maximum = MaxAmount(configId); maximum && reward.RefillFactor > 0) {
        // A factor of 0.5 with a maximum of 200 aims at 100: a player with 30 gets 70, one with
        // 150 gets nothing and loses nothing.
        const float target = reward.RefillFactor * static_cast<float>(*maximum);
        added.Amount = std::max(0, Math::SaturateToInt(target) - Amount(configId));
        added.IsRefill = true;
    }
    added.IsLevelOnly = reward.RefillFactor <= 0 && reward.Amount == 0 && reward.Cards == 0 && reward.Level > 0;
    return added;
}

void Inventory::CheckRoomFor(const Rewards& rewards) const {
    std::map<std::string, std::int64_t> amounts;
    int boxesInSlots = 0;
    for (const Reward& reward : rewards) {
        const Addition added = AddedBy(reward);
        boxesInSlots += added.NeedsSlots ? added.Boxes : 0;
        if (!added.IsRefill && added.Amount > 0) {
            // Summed by item, since two rewards of 60 would each fit under a maximum of 100 but
            // not together.
            amounts[reward.ConfigId] += added.Amount;
        } else if (added.IsLevelOnly) {
            Require(Level(reward.ConfigId) < added.Level, ECode::IllegalAmount);
        }
    }
    Require(boxesInSlots == 0 || boxesInSlots <= FreeBoxSlots(_World.Rules, _Owner), ECode::IllegalAmount);
    for (const auto& [configId, amount] : amounts) {
        const std::optional<int> maximum = MaxAmount(configId);
        Require(!maximum || Amount(configId) + amount <= *maximum, ECode::IllegalAmount);
    }
}

Rewards Inventory::Grant(const Rewards& rewards) {
    Rewards granted;
    for (const Reward& reward : rewards) {
        // Worked out anew for each reward, so a refill takes account of what earlier rewards in
        // the list have added.
        const Addition added = AddedBy(reward);
        for (int box = 0; box < added.Boxes; ++box) {
            if (const std::optional<Reward> given = GrantBox(reward, added)) {
                granted.push_back(*given);
            }
        }
        if (added.Boxes > 0) {
            continue;
        }
        const int levelBefore = Level(reward.ConfigId);
        const Reward given = GrantItem(reward, added);
        if (given.Amount != 0 || given.Cards != 0 || Level(reward.ConfigId) > levelBefore) {
            granted.push_back(given);
        }
    }
    return granted;
}

std::optional<Reward> Inventory::GrantBox(Reward reward, const Addition& added) {
    if (added.NeedsSlots && !HasFreeBoxSlot(_World.Rules, _Owner)) {
        return std::nullopt;
    }
    // Each box becomes an entry with its own id, so a reward of three boxes is reported as three
    // rewards of one.
    reward.Amount = 1;
    reward.Level = reward.Level >= 0 ? reward.Level : BoxLevelOf(_World, _Owner);
    reward.ItemId = _World.NewId("box");
    _Owner.Boxes.push_back({.Id = *reward.ItemId, .ConfigId = reward.ConfigId, .Level = reward.Level});
    return reward;
}

Reward Inventory::GrantItem(Reward reward, const Addition& added) {
    const std::string& configId = reward.ConfigId;
    if (added.IsRefill) {
        // The result states a plain amount, no longer a share.
        reward.RefillFactor = 0;
    }
    const int before = Amount(configId);
    Add(configId, added.Amount);
    // Measured, not assumed: 20 granted to 90 under a maximum of 100 is reported as 10.
    reward.Amount = Amount(configId) - before;
    Of(configId).Cards += added.Cards;

    // The first cards of an item unlock it, and the unlocking uses them up.
    if (added.Cards > 0 && Level(configId) == 0 && _World.Rules.IsUpgradedByCards(configId)) {
        const int needed = _World.Rules.CardSteps(configId).At(0).At("cardsAmount").AsInt();
        if (Of(configId).Cards >= needed) {
            PayCards(configId, needed);
            SetLevel(configId, 1);
        }
    }
    // Comes after the unlocking, which looks for level 0, and never lowers a level.
    SetLevel(configId, std::max(Level(configId), added.Level));
    return reward;
}

Price PriceIn(const Json& cost) {
    Price price;
    price[cost.At("itemConfigId").AsString()] = cost.At("amount").AsInt();
    return price;
}

} // namespace Server
