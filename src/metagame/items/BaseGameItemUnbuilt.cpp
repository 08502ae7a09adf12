/*
 * Provides weak fallback bodies for BaseGameItem, the base that CampItem builds on. They report
 * themselves through NotBuiltYet and leave the item unchanged, and those with a result return a
 * default value, except JsonRecord, which throws. An ordinary definition of the same signature
 * takes precedence at link time.
 */
#include "metagame/items/BaseGameItem.h"

namespace Vantreel {

[[gnu::weak]] auto BaseGameItem::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("BaseGameItem::JsonRecord");
    throw InvalidOperationError("BaseGameItem::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void BaseGameItem::DescribeJson(::Engine::JsonMembers<BaseGameItem>&) {
    NotBuiltYet("BaseGameItem::DescribeJson");
}

[[gnu::weak]] auto BaseGameItem::GetPrefab(const Shared<BaseGameItem>&) -> WeakAssetReference {
    NotBuiltYet("BaseGameItem::GetPrefab");
    return {};
}

// Reports the same name as the overload above, so the message alone doesn't tell which of the two
// was called.
[[gnu::weak]] auto BaseGameItem::GetPrefab(const BaseGameItemConfig&, int) -> WeakAssetReference {
    NotBuiltYet("BaseGameItem::GetPrefab");
    return {};
}

[[gnu::weak]] void BaseGameItem::SetLastUpdated(DateTime) {
    NotBuiltYet("BaseGameItem::SetLastUpdated");
}

[[gnu::weak]] auto BaseGameItem::StartUpgradeTime() const -> std::optional<DateTime> {
    NotBuiltYet("BaseGameItem::StartUpgradeTime");
    // An empty optional, meaning no start time, rather than a default DateTime as in
    // UpgradeFinishTime.
    return {};
}

[[gnu::weak]] auto BaseGameItem::UpgradeFinishTime() const -> DateTime {
    NotBuiltYet("BaseGameItem::UpgradeFinishTime");
    return {};
}

[[gnu::weak]] auto BaseGameItem::UpgradeTimeLeft() const -> TimeSpan {
    NotBuiltYet("BaseGameItem::UpgradeTimeLeft");
    return {};
}

[[gnu::weak]] auto BaseGameItem::UpgradeDuration() const -> TimeSpan {
    NotBuiltYet("BaseGameItem::UpgradeDuration");
    return {};
}

[[gnu::weak]] auto BaseGameItem::UpgradeTimeNormalized() const -> float {
    NotBuiltYet("BaseGameItem::UpgradeTimeNormalized");
    return {};
}

[[gnu::weak]] auto BaseGameItem::UpgradeTargetLevel() const -> int {
    NotBuiltYet("BaseGameItem::UpgradeTargetLevel");
    return {};
}

[[gnu::weak]] void BaseGameItem::CheckUnconfirmedUpgrade(const PlayerProfile*) {
    NotBuiltYet("BaseGameItem::CheckUnconfirmedUpgrade");
}

[[gnu::weak]] void BaseGameItem::CheckUnconfirmedItems(const PlayerProfile*) {
    NotBuiltYet("BaseGameItem::CheckUnconfirmedItems");
}

[[gnu::weak]] void BaseGameItem::ConfirmUpgrade(bool) {
    NotBuiltYet("BaseGameItem::ConfirmUpgrade");
}

[[gnu::weak]] void BaseGameItem::ConfirmItem(bool) {
    NotBuiltYet("BaseGameItem::ConfirmItem");
}

[[gnu::weak]] auto BaseGameItem::Clone(bool, Shared<BaseGameItem>) const -> Shared<BaseGameItem> {
    NotBuiltYet("BaseGameItem::Clone");
    // Returns an empty pointer without creating or filling a copy, so callers have to test the
    // result before using it.
    return {};
}

// CampItem::UpdateFrom calls this before it copies its own members. Under this fallback Level,
// BoostLevel and ConfigId therefore keep their old values in the target.
[[gnu::weak]] void BaseGameItem::UpdateFrom(const BaseGameItem&) {
    NotBuiltYet("BaseGameItem::UpdateFrom");
}

// Runs for every CampItem too, as a base constructor, so creating one also reports here while this
// fallback is linked.
[[gnu::weak]] BaseGameItem::BaseGameItem() {
    NotBuiltYet("BaseGameItem::BaseGameItem");
}

} // namespace Vantreel
