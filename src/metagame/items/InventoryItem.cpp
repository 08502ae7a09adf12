/*
 * Models an item in a player's inventory: its amount with refill over time, its limits, and the
 * cost of buying or upgrading it. The amount is not ticked; it is computed from the stored value,
 * the time of the last update and the hourly rate whenever it is asked for. Purchase queries first
 * map an action to a mode and a level, then find the matching rules and calculate the cost for the
 * local player. Card upgrades leave that path and take their cost from an upgrade table.
 */
#include "metagame/items/InventoryItem.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/items/PlayerProfileInterfaceExtensions.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Request.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

using PurchaseAction = InventoryItem::PurchaseAction;
using PurchaseMode = InventoryItem::PurchaseMode;

bool IsOverTimeUpgrade(PurchaseMode mode) {
    return mode == PurchaseMode::Upgrade || mode == PurchaseMode::UpgradeInstant;
}

/// The mode of an action other than a card upgrade, if items of that type have it.
PurchaseMode ModeFor(PurchaseAction action, EItemType type) {
    // Turns a type that does not fit into Undefined, which MapActionToMode() reports. Buying a
    // consumable in action, for example, gives BuyInstant for a consumable and Undefined for a
    // trap.
    const auto onlyIf = [](bool applies, PurchaseMode mode) { return applies ? mode : PurchaseMode::Undefined; };
    const bool upgradesOverTime = type == EItemType::ShipPart || type == EItemType::Special;
    switch (action) {
    case PurchaseAction::PlaceTrap:
        return onlyIf(type == EItemType::Trap, PurchaseMode::Buy);
    case PurchaseAction::BuyConsumableBeforeAction:
        return onlyIf(type == EItemType::Consumable, PurchaseMode::Buy);
    case PurchaseAction::BuyConsumableInAction:
        return onlyIf(type == EItemType::Consumable, PurchaseMode::BuyInstant);
    case PurchaseAction::UpgradeItemOverTime:
        return onlyIf(upgradesOverTime, PurchaseMode::Upgrade);
    case PurchaseAction::InstantFinishUpgradeOverTime:
        return onlyIf(upgradesOverTime, PurchaseMode::UpgradeInstant);
    default:
        return PurchaseMode::Undefined;
    }
}

} // namespace

JSON_MEMBERS(InventoryItem, json) {
    json.Extends<BaseGameItem>();
    json.MEMBER(CardAmount, "cardsAmount");
    // Written as MaxAmount() evaluates it, so a limit that comes from the amount configuration is
    // included.
    json.Property("maxAmount", &InventoryItem::MaxAmount, &InventoryItem::SetMaxAmount);
    json.WriteOnly("rateOfChangePerHour", &InventoryItem::RateOfChangePerHour);
}

// Returns null for an id without a configuration. Otherwise only the configuration is set, and
// amount and level keep their initial values.
Shared<InventoryItem> InventoryItem::Create(const GameItemConfigIdentifier& configId) {
    const Ref<GameItemConfig> config = GetConfig(configId);
    if (!config) {
        return nullptr;
    }
    auto item = MakeShared<InventoryItem>();
    item->SetConfig(config);
    return item;
}

bool InventoryItem::IsItemUpdating(const PlayerProfile& profile, const InventoryItem& gameItem) {
    // The answer comes from the item held in the profile under the same id, not from the object
    // passed in, which may be a copy. An item that the profile lacks is not updating.
    const Shared<BaseGameItem> held = PlayerProfileInterfaceExtensions::GetItem(profile, gameItem.ItemId());
    return held && held->IsUpgrading();
}

bool InventoryItem::IsBusy() const {
    // Keyed by the configuration's GUID, so it reflects requests registered under that id.
    return Request::IsIdentifierBusy(ConfigId.Id());
}

bool InventoryItem::IsEqualTo(const Shared<InventoryItem>& item) const {
    // Amount and cards are ignored: two items match when they share configuration and level.
    return item && item->ConfigId.Id() == ConfigId.Id() && item->Level == Level;
}

int InventoryItem::Amount() const {
    // Limited before it becomes an integer: centuries may have passed since an unreadable date.
    return HasMaxAmount() ? Math::TruncateToInt(Math::Clamp<double>(UnlimitedAmount(), 0, MaxAmount())) : _Amount;
}

void InventoryItem::SetAmount(int amount) {
    // Rejected values leave both the amount and the time of the last update as they were.
    if (amount < 0 || amount == std::numeric_limits<int>::max()) {
        Dbg::Error("Invalid item amount value: %{0}% for item %{1}%", amount, ItemId());
        return;
    }
    _Amount = amount;
    if (HasMaxAmount()) {
        // Restarts the refill from now. Otherwise UnlimitedAmount() would add the hours before
        // this call to the new amount as well.
        SetLastUpdated(Session::ServerTime());
    }
}

int InventoryItem::MaxAmount() const {
    // Without an amount configuration the stored limit applies, which UpdateFrom() may have copied
    // from another item.
    if (!_Config || !_Config->AmountConfig) {
        return _MaxAmount;
    }
    // RateOfChangePerHour() shares this cached reference item, which is allowed because both ask
    // the same configuration.
    return _Config->AmountConfig->GetCurrentEffector(_AmountReferenceItem).MaxAmount;
}

int InventoryItem::RateOfChangePerHour() const {
    // Relies on HasMaxAmount() being true only when _Config and its AmountConfig are set, as both
    // are followed unchecked.
    return HasMaxAmount() ? _Config->AmountConfig->GetCurrentEffector(_AmountReferenceItem).RateOfChangePerHour : 0;
}

std::optional<DateTime> InventoryItem::GetTimeWhenAmountRefield() const {
    const int rate = RateOfChangePerHour();
    // Rules out a division by zero below, and items that do not refill have no such time.
    if (rate <= 0) {
        return std::nullopt;
    }
    // Counts whole units: with a limit of 20, a computed amount of 12.6 and a rate of 4, 8 units
    // are missing, which takes 2 hours. An amount that has just reached the limit gives 0 hours
    // and thus the current time; one a whole unit or more above it gives a negative number and no
    // time.
    const float hours = static_cast<float>(MaxAmount() - std::trunc(UnlimitedAmount())) / static_cast<float>(rate);
    return hours >= 0 ? std::optional(Session::ServerTime().AddHours(hours)) : std::nullopt;
}

int InventoryItem::ActionSessionMaxAmount(const GameItemConfigIdentifier& heroId) const {
    if (Type() != EItemType::Consumable || _Config->ActionSessionAmountConfigs.empty()) {
        return MaxAmount();
    }
    int maxAmount = 0;
    for (const Ref<GameItemAmountConfig>& amounts : _Config->ActionSessionAmountConfigs) {
        const Ref<GameItemConfig> reference = amounts->ReferenceItemConfig;
        // A limit counts if it refers to the given hero or to this consumable itself, and all that
        // count are added up: 2 from the hero and 3 from the item allow 5. If none counts, the
        // result is 0.
        if (reference && (reference->ConfigId == heroId || reference->ConfigId == ConfigId)) {
            // Uses the overload without a cache, since a cache serves one configuration and this
            // loop visits several.
            maxAmount += amounts->GetCurrentEffector().MaxAmount;
        }
    }
    return maxAmount;
}

int InventoryItem::GetActionSessionAmountFor(const GameItemConfigIdentifier& heroId) const {
    const int limit = ActionSessionMaxAmount(heroId);
    // A limit below 1 means no limit. With 7 owned, a limit of 5 gives 5, but a limit of 0 gives
    // 7.
    return limit < 1 ? Amount() : std::min(Amount(), limit);
}

bool InventoryItem::isUpgradeable() const {
    // The cost is worked out only if there is a next upgrade and the item is a card. Only the
    // cards are checked here, not the coins; IsAffordable() deals with the whole price.
    return DoesUpgradeExist() && (!IsGachaCard() || CardAmount >= GetUpgradeGachaCost().GetRequiredCardAmount(*this));
}

PurchaseCost InventoryItem::GetCosts(PurchaseAction action) const {
    return CostsOf(MapActionToMode(action));
}

bool InventoryItem::IsAffordable(PurchaseAction action, int maxPremiumCurrencyForMissingResources) const {
    const PurchaseCost costs = GetCosts(action);
    if (costs.IsAffordable()) {
        return true;
    }
    // A budget below 1 means that premium currency may not cover a shortfall.
    if (maxPremiumCurrencyForMissingResources < 1) {
        return false;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    // Only what the player lacks is converted to gems, not the whole price.
    const PurchaseCost gems =
        costs.CalculateMissingSpendableCosts(profile).GetGemCostsForPurchasingSpendableCosts(profile);
    // The emptiness test must come first, because front() needs an entry. A shortfall worth 30
    // gems passes with a budget of 30 and fails with 29.
    return gems.SpendableCosts.empty() || maxPremiumCurrencyForMissingResources >= gems.SpendableCosts.front().Amount;
}

bool InventoryItem::IsAvailable(PurchaseAction action) const {
    const Pricing pricing = MapActionToMode(action);
    // An item with no further upgrade is turned away before any cost is looked up. Buying does not
    // depend on this.
    if ((IsOverTimeUpgrade(pricing.Mode) || pricing.Mode == PurchaseMode::GachaUpgrade) && !DoesUpgradeExist()) {
        return false;
    }
    return CostsOf(pricing).IsAvailable();
}

InventoryItem::Pricing InventoryItem::MapActionToMode(PurchaseAction action) const {
    // Handled apart because it depends on whether the item is a card, not on its type; ModeFor()
    // would answer Undefined.
    if (action == PurchaseAction::UpgradeGachaCard) {
        if (IsGachaCard()) {
            return {PurchaseMode::GachaUpgrade};
        }
        Dbg::Error("Cannot do action {0} with Items that are not GachaCards", action);
        return {};
    }
    const PurchaseMode mode = ModeFor(action, Type());
    if (mode == PurchaseMode::Undefined) {
        Dbg::Error("Cannot do action {0} with InventoryItem of type {1}", action, Type());
        return {};
    }
    // The type check has let ship parts and specials through, but those with the GACHA upgrade
    // type cannot be upgraded over time.
    if (IsOverTimeUpgrade(mode) && _Config->UpgradeType == EUpgradeType::GACHA) {
        Dbg::Error("Cannot do action {0} with UpgradeType of type GACHA", action);
        return {};
    }
    // An upgrade is priced from the item's current level, while buying uses level 0 whatever level
    // the item has.
    return {mode, IsOverTimeUpgrade(mode) ? Level : 0};
}

Shared<ItemPurchaseConfig> InventoryItem::GetConfigForMode(PurchaseMode mode, int level) const {
    // Card upgrades and Undefined have no purchase config. CostsOf() handles the former before it
    // gets here.
    if (mode != PurchaseMode::Buy && mode != PurchaseMode::BuyInstant && !IsOverTimeUpgrade(mode)) {
        Dbg::Error("Missing case in InventoryItem.GetConfigForMode() case {0}", mode);
        return nullptr;
    }
    const Shared<ItemLevelData> entry = _Config->Get(level);
    if (!entry) {
        return nullptr;
    }
    return IsOverTimeUpgrade(mode) ? entry->UpdgradeConfig : entry->BuyConfig;
}

PurchaseCost InventoryItem::GetUpgradeGachaCost() const {
    // The toggle chooses between the item's own upgrade costs and the shared ones by rarity. Both
    // are looked up by the current level.
    const UpgradeCost step = GlobalFeatureToggleConfig::Instance()->UseUpgradeCostsPerItem
                                 ? _Config->GetUpgradeCost(Level)
                                 : GachaGlobalConfig::Instance()->GetUpgradeCost(RarityType(), Level);
    PurchaseCost costs;
    costs.AddAmount(MetaGameGlobalConfig::Instance()->Currencies.Coins_->ConfigId, step.ResourcesAmount);
    costs.AddCardAmount(ConfigId, step.CardsAmount);
    costs.MakeLists(PlayerProfile::Client());
    return costs;
}

int InventoryItem::getUnlockIslandIndex() const {
    const std::vector<GachaGlobalConfig::ItemPool>& pools = GachaGlobalConfig::Instance()->ItemPools;
    const auto pool = std::ranges::find_if(pools, [this](const GachaGlobalConfig::ItemPool& each) {
        return std::ranges::find(each.Items, ConfigId.Id(), &GameItemConfigIdentifier::Id) != each.Items.end();
    });
    // The index counts from 0, so an item in the third pool gives 2. An item in several pools gets
    // the first, and one in none gets -1.
    return pool != pools.end() ? static_cast<int>(pool - pools.begin()) : -1;
}

void InventoryItem::LinkToConfig(const PlayerProfile* profile) {
    if (!TryLinkConfig()) {
        // The error does not end the linking: both checks below run even when no configuration was
        // found.
        Dbg::Error("Invalid Item ConfigId {0}", ConfigId);
    }
    CheckUnconfirmedUpgrade(profile);
    CheckUnconfirmedItems(profile);
}

void InventoryItem::UpdateFrom(const BaseGameItem& item) {
    const auto& source = AsKind<InventoryItem>(item);
    BaseGameItem::UpdateFrom(source);
    // Takes the stored amount, not Amount(), whose result already includes the refill since the
    // last update.
    _Amount = source._Amount;
    // Takes the limit as the source evaluates it, so one that stems from an amount configuration
    // is kept as a plain number.
    _MaxAmount = source.MaxAmount();
    CardAmount = source.CardAmount;
}

double InventoryItem::UnlimitedAmount() const {
    // A last update that lies ahead of the server time counts as zero hours, so the amount is
    // never reduced by it.
    const double hours = std::max(0.0, (Session::ServerTime() - LastUpdated()).TotalHours());
    // May exceed the limit and have a fraction: 10 stored units, a rate of 4 and 2.5 hours give
    // 20. With a limit of 15, Amount() cuts that to 15.
    return _Amount + hours * RateOfChangePerHour();
}

PurchaseCost InventoryItem::CostsOf(Pricing pricing) const {
    if (pricing.Mode == PurchaseMode::GachaUpgrade) {
        return GetUpgradeGachaCost();
    }
    const Shared<ItemPurchaseConfig> rules = GetConfigForMode(pricing.Mode, pricing.Level);
    // GetConfigForMode() has already logged this mode and returned null, so the result is an empty
    // cost.
    if (pricing.Mode == PurchaseMode::Undefined) {
        Dbg::Error("Missing case in InventoryItem.GetCosts() case {0}", pricing.Mode);
    }
    const bool instant = pricing.Mode == PurchaseMode::BuyInstant || pricing.Mode == PurchaseMode::UpgradeInstant;
    // A level without data or without the matching config also ends in an empty cost rather than a
    // failure.
    return rules ? rules->CalculateCosts(PlayerProfile::Client(), *this, instant) : PurchaseCost();
}

} // namespace Vantreel
