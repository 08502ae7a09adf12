/*
 * Adds up what a purchase takes in three tables keyed by configuration id: amounts to spend,
 * levels to reach and cards to own. MakeLists then pairs each entry with the profile's item, and
 * the checks and the level and card queries read those lists. After a change to the tables,
 * MakeLists must run again before these answers reflect it. The methods for missing amounts, gem
 * prices and rewards read the amounts table directly.
 */
#include "metagame/items/PurchaseCost.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

void AddSaturating(int& sum, int amount) {
    // The sum is formed as a double because two large integers could overflow: 2,000,000,000 +
    // 500,000,000 stops at the largest integer.
    sum = Math::SaturateToInt(static_cast<double>(sum) + amount);
}

template <class Entry>
void Resolve(std::vector<Entry>& list, const PurchaseCost::Table& table, const PlayerProfile& profile) {
    // Clearing keeps the vector's storage, so rebuilding a list of the same size needs no new
    // memory for it.
    list.clear();
    for (const auto& [configId, value] : table) {
        list.push_back({profile.FindInventoryItem(configId), value});
    }
}

} // namespace

bool PurchaseCost::SpendableCost::IsFullfilled() const {
    // An entry whose item the profile does not have counts as met, as it does for levels and cards
    // below.
    return !Item || Item->Amount() >= Amount;
}

bool PurchaseCost::LevelRequirement::IsFullfilled() const {
    return !Item || Item->Level >= Level;
}

bool PurchaseCost::CardAmountRequirement::IsFullfilled() const {
    return !Item || Item->CardAmount >= CardAmount;
}

void PurchaseCost::AddAmount(const GameItemConfigIdentifier& itemConfigId, int amount) {
    AddSaturating(Amounts[itemConfigId], amount);
}

void PurchaseCost::AddCardAmount(const GameItemConfigIdentifier& itemConfigId, int amount) {
    AddSaturating(CardAmounts[itemConfigId], amount);
}

void PurchaseCost::SetMaxLevel(const GameItemConfigIdentifier& itemConfigId, int level) {
    int& required = Levels[itemConfigId];
    // Levels are not summed: requirements of 3 and 5 for the same item leave 5.
    required = std::max(required, level);
}

// Amounts and cards add up while levels keep the higher value. Only the tables change, not the
// lists.
void PurchaseCost::Merge(const PurchaseCost& other) {
    // Merging a cost into itself would double its amounts and cards.
    if (&other == this) {
        return;
    }
    for (const auto& [configId, amount] : other.Amounts) {
        AddAmount(configId, amount);
    }
    for (const auto& [configId, level] : other.Levels) {
        SetMaxLevel(configId, level);
    }
    for (const auto& [configId, cards] : other.CardAmounts) {
        AddCardAmount(configId, cards);
    }
}

void PurchaseCost::Reset() {
    Amounts.clear();
    Levels.clear();
    CardAmounts.clear();
    SpendableCosts.clear();
    LevelRequirements.clear();
    CardAmountRequirements.clear();
}

void PurchaseCost::MakeLists(const PlayerProfile& profile) {
    Resolve(SpendableCosts, Amounts, profile);
    Resolve(LevelRequirements, Levels, profile);
    Resolve(CardAmountRequirements, CardAmounts, profile);
}

bool PurchaseCost::IsAffordable() const {
    return std::ranges::all_of(SpendableCosts, &SpendableCost::IsFullfilled);
}

bool PurchaseCost::IsAvailable() const {
    return std::ranges::all_of(LevelRequirements, &LevelRequirement::IsFullfilled) &&
           std::ranges::all_of(CardAmountRequirements, &CardAmountRequirement::IsFullfilled);
}

// Covers amounts only; level and card requirements are left out of the result.
PurchaseCost PurchaseCost::CalculateMissingSpendableCosts(const PlayerProfile& profile) const {
    PurchaseCost missing;
    for (const auto& [configId, required] : Amounts) {
        const Shared<InventoryItem> item = profile.FindInventoryItem(configId);
        // An item that the profile lacks counts as 0 owned here. With 500 required and 120 owned,
        // 380 are missing; amounts that are covered get no entry.
        if (const int owned = item ? item->Amount() : 0; required > owned) {
            missing.AddAmount(configId, required - owned);
        }
    }
    missing.MakeLists(profile);
    return missing;
}

// Prices the full amounts, whatever the player owns, so call it on the missing costs to price only
// the gap. Everything lands in one entry: 40 gems for one currency and 25 for another make 65.
PurchaseCost PurchaseCost::GetGemCostsForPurchasingSpendableCosts(const PlayerProfile& profile) const {
    PurchaseCost gems;
    for (const auto& [configId, amount] : Amounts) {
        gems.AddAmount(MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId,
                       MonetizationConfig::Instance()->GetCostForCurrency(configId, amount));
    }
    gems.MakeLists(profile);
    return gems;
}

void PurchaseCost::GetSpendableCostsAsReward(const PlayerProfile& profile, std::vector<GameItemReward>& rewards) const {
    for (const auto& [configId, amount] : Amounts) {
        // Amounts whose item is not in the profile are skipped, since the configuration is taken
        // from that item.
        if (const Shared<InventoryItem> item = profile.FindInventoryItem(configId)) {
            rewards.push_back({.Amount = amount, .ItemConfig = item->Config()});
        }
    }
}

int PurchaseCost::GetRequiredCardAmount(const BaseGameItem& item) const {
    for (const CardAmountRequirement& requirement : CardAmountRequirements) {
        if (requirement.Item && requirement.Item->ConfigId == item.ConfigId) {
            return requirement.CardAmount;
        }
    }
    // Also the answer when the lists have not been built.
    return 0;
}

PurchaseCost::LevelRequirement PurchaseCost::FindFirstUnfulfilledLevelRequirement() const {
    const auto unmet = std::ranges::find_if_not(LevelRequirements, &LevelRequirement::IsFullfilled);
    // When all are met, the result is a default requirement without an item, which itself counts
    // as met.
    return unmet != LevelRequirements.end() ? *unmet : LevelRequirement();
}

// The first unmet hero level wins. Otherwise the last requirement on an item that is not a hero is
// returned, met or not, or an empty one if there is none.
PurchaseCost::LevelRequirement PurchaseCost::TakeRelevantLevelRequirement() const {
    LevelRequirement lastOther;
    for (const LevelRequirement& requirement : LevelRequirements) {
        if (requirement.Item && requirement.Item->Type() != EItemType::Hero) {
            lastOther = requirement;
        } else if (!requirement.IsFullfilled()) {
            return requirement;
        }
    }
    return lastOther;
}

} // namespace Vantreel
