/*
 * Provides weak fallback bodies for CampItem and its LevelPlacement, which report to NotBuiltYet
 * and then do nothing further, return a default value or, for the two JsonRecord functions, throw.
 * CampItem.cpp defines members such as MaxLevel and UpdateFrom without the weak attribute, and
 * those definitions win when both are linked.
 */
#include "metagame/items/CampItem.h"

namespace Vantreel {

[[gnu::weak]] auto CampItem::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("CampItem::JsonRecord");
    throw InvalidOperationError("CampItem::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void CampItem::DescribeJson(::Engine::JsonMembers<CampItem>&) {
    NotBuiltYet("CampItem::DescribeJson");
}

[[gnu::weak]] auto CampItem::LevelPlacement::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("CampItem::LevelPlacement::JsonRecord");
    throw InvalidOperationError("CampItem::LevelPlacement::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void CampItem::LevelPlacement::DescribeJson(::Engine::JsonMembers<LevelPlacement>&) {
    NotBuiltYet("CampItem::LevelPlacement::DescribeJson");
}

// Copies nothing from the template, so an item from Create has no TemplateItem under this
// fallback.
[[gnu::weak]] CampItem::CampItem(const Shared<InventoryItem>&) {
    NotBuiltYet("CampItem::CampItem");
}

// Returns normally, unlike the ordinary definition, which throws.
[[gnu::weak]] void CampItem::SetConfig(Ref<GameItemConfig>) {
    NotBuiltYet("CampItem::SetConfig");
}

[[gnu::weak]] auto CampItem::IsBusy() const -> bool {
    NotBuiltYet("CampItem::IsBusy");
    return {};
}

[[gnu::weak]] auto CampItem::MaxLevel() const -> int {
    NotBuiltYet("CampItem::MaxLevel");
    // With a maximum of 0 and a BoostLevel of 0, DoesUpgradeExist tests 0 < 0 and fails, so
    // IsMaxLevel is true and NextLevel gives 0.
    return {};
}

[[gnu::weak]] auto CampItem::IsBoostAvailable(const PlayerProfile&) const -> bool {
    NotBuiltYet("CampItem::IsBoostAvailable");
    return {};
}

[[gnu::weak]] auto CampItem::IsBoostAffordableFor(const PlayerProfile&) const -> bool {
    NotBuiltYet("CampItem::IsBoostAffordableFor");
    return {};
}

[[gnu::weak]] auto CampItem::GetBoostCost(bool) const -> PurchaseCost {
    NotBuiltYet("CampItem::GetBoostCost");
    return {};
}

// Leaves rewards as it was passed in, so entries already there survive.
[[gnu::weak]] void CampItem::GetSellValue(const PlayerProfile&, std::vector<GameItemReward>&) const {
    NotBuiltYet("CampItem::GetSellValue");
}

[[gnu::weak]] auto CampItem::GetItemPowerRating(Ref<IslandMissionConfig>) const -> float {
    NotBuiltYet("CampItem::GetItemPowerRating");
    return {};
}

[[gnu::weak]] void CampItem::LinkToConfig(const PlayerProfile*) {
    NotBuiltYet("CampItem::LinkToConfig");
}

[[gnu::weak]] void CampItem::UpdateFrom(const BaseGameItem&) {
    NotBuiltYet("CampItem::UpdateFrom");
}

} // namespace Vantreel
