/*
 * Answers questions about the exported design data for the rules of the game. The checks on an
 * item's type, levels and terms all go through Item and so through Entry, which gives an unknown
 * id the same refusal whichever rule asked. The JSON that the Design's look-ups return refers into
 * the data it was built on, which must outlive it and them.
 */
#include "server/world/Design.h"

#include "engine/math/Math.h"
#include "server/world/Refusals.h"

namespace Server {
namespace {

// The position is the number that request bodies use, so the order must stay: "Weapon" is 2.
constexpr std::array<std::string_view, 10> ItemTypeNames = {"None",  "Currency",   "Weapon", "Trap",    "ShipPart",
                                                            "Cloth", "Consumable", "Hero",   "Special", "Gacha"};

const Json& Entry(const Json& table, std::string_view id, ECode otherwise) {
    Require(table.Has(id), otherwise);
    return table.At(id);
}

/// In single precision, like the client: both must arrive at the same number.
int PriceOnCurve(const Json& curve, int units) {
    // With segments up to 10 at 0.5 and up to 100 at 0.25, 30 units cost 10 * 0.5 + 20 * 0.25 = 10
    // gems.
    float gems = 0;
    int priced = 0;
    for (const Json& segment : ListOf(curve)) {
        const int end = std::min(units, segment.At("toAmount").AsInt());
        gems += static_cast<float>(std::max(0, end - priced)) * segment.At("gemCostPerUnit").AsFloat();
        priced = std::max(priced, end);
    }
    return std::max(1, Math::SaturateToInt(std::ceil(gems)));
}

} // namespace

const Json::ItemList& ListOf(const Json& list) {
    // Static, because the reference must outlive the call.
    static const Json::ItemList none;
    return list.IsNull() ? none : list.Items();
}

const Json& Clamped(const Json& list, int index) {
    // In a list of three, index 5 gives the last entry and -1 the first.
    return list.At(std::max(0, std::min(index, static_cast<int>(list.Size()) - 1)));
}

std::string TextOf(const Json& text) {
    return text.IsNull() ? "" : text.AsString();
}

const Json& Design::Item(std::string_view configId) const {
    return Entry(At("items"), configId, ECode::UnknownItem);
}

const Json& Design::Island(std::string_view configId) const {
    return Entry(At("islands"), configId, ECode::IslandNotFound);
}

const Json& Design::Mission(std::string_view configId) const {
    return Entry(At("missions"), configId, ECode::MissionNotFound);
}

bool Design::IsOfType(std::string_view configId, std::string_view type) const {
    return Item(configId).At("type").AsString() == type;
}

int Design::TypeNumber(std::string_view configId) const {
    // A type that is not in the table gives the table's size, 10.
    return static_cast<int>(std::ranges::find(ItemTypeNames, Item(configId).At("type").AsString()) -
                            ItemTypeNames.begin());
}

bool Design::IsUpgradedByCards(std::string_view configId) const {
    return Item(configId).At("upgradeType").AsString() == "GACHA";
}

const Json& Design::CardSteps(std::string_view configId) const {
    const Json& item = Item(configId);
    if (IsOn("featureToggleUseUpgradeCostPerItem")) {
        // The toggle chooses between the item's own steps and those that all items of its rarity
        // share.
        return item.At("upgradeCostsPerLevel");
    }
    const auto rarityOf = [](const Json& costs) { return costs.At("rarity"); };
    return RequireBy(At("gacha").At("cardsUpgradeCosts").Items(), rarityOf, item.At("RarityType"), ECode::NotUpgradable)
        .At("upgradeCostsPerLevel");
}

int Design::MaxLevel(std::string_view configId) const {
    // The steps start from level 0, so their number is also the highest level that they reach.
    const Json& levels = IsUpgradedByCards(configId) ? CardSteps(configId) : Item(configId).At("levelConfig");
    return static_cast<int>(levels.Size());
}

const Json& Design::BuyTerms(std::string_view configId) const {
    return Item(configId).At("levelConfig").At(0).At("buyConfig");
}

const Json& Design::UpgradeTerms(std::string_view configId, int level) const {
    // A level past the end of the list gets the terms of its last entry.
    return Clamped(Item(configId).At("levelConfig"), level).At("upgradeConfig");
}

int Design::GemsFor(std::string_view curveName, int units) const {
    return PriceOnCurve(At("monetization").At(curveName), units);
}

std::optional<int> Design::GemsForResource(const std::string& configId, int amount) const {
    for (const Json& entry : At("monetization").At("costCurvesList").Items()) {
        if (entry.At("configId") == Json(configId)) {
            return PriceOnCurve(entry.At("costCurve"), amount);
        }
    }
    return std::nullopt;
}

} // namespace Server
