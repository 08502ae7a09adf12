/*
 * Registers the rewards menu for reflection and defines its model's constructors and its own
 * methods. Constructors, click handling and queries are weak and report through NotBuiltYet, while
 * the lifecycle methods and the back-button handler forward to Super.
 */
#include "ui/shop/RewardsMenu.h"

namespace Vantreel {

REFLECT(RewardsMenu, type) {}

// The four RewardsModel constructors differ in their parameters but pass the same text to
// NotBuiltYet, so the report does not tell which one ran.
[[gnu::weak]] RewardsModel::RewardsModel(const std::vector<GameItemReward>&, std::optional<int>, std::optional<int>,
                                         Callback<void()>) {
    NotBuiltYet("RewardsModel::RewardsModel");
}

[[gnu::weak]] RewardsModel::RewardsModel(const std::vector<Shared<BaseGameItem>>&) {
    NotBuiltYet("RewardsModel::RewardsModel");
}

[[gnu::weak]] RewardsModel::RewardsModel(const BaseGameItem&) {
    NotBuiltYet("RewardsModel::RewardsModel");
}

[[gnu::weak]] RewardsModel::RewardsModel(std::vector<GameItemRewardUIModel>, Callback<void()>) {
    NotBuiltYet("RewardsModel::RewardsModel");
}

[[gnu::weak]] void RewardsMenu::CollectAllUncollectedUpgrades(EItemType) {
    NotBuiltYet("RewardsMenu::CollectAllUncollectedUpgrades");
}

[[gnu::weak]] void RewardsMenu::NextClicked() {
    NotBuiltYet("RewardsMenu::NextClicked");
}

[[gnu::weak]] auto RewardsMenu::CurrentReward() const -> GameItemRewardUIModel {
    NotBuiltYet("RewardsMenu::CurrentReward");
    // Builds an empty UI model, so this needs GameItemRewardUIModel to be a complete type with a
    // default constructor.
    return {};
}

[[gnu::weak]] auto RewardsMenu::IsCurrentRewardCurrency() const -> bool {
    NotBuiltYet("RewardsMenu::IsCurrentRewardCurrency");
    // Together with the false from IsCurrentRewardSurvivor, this describes a reward that is
    // neither currency nor survivor.
    return {};
}

[[gnu::weak]] auto RewardsMenu::IsCurrentRewardSurvivor() const -> bool {
    NotBuiltYet("RewardsMenu::IsCurrentRewardSurvivor");
    return {};
}

[[gnu::weak]] auto RewardsMenu::RewardPageCount() const -> int {
    NotBuiltYet("RewardsMenu::RewardPageCount");
    // Gives 0 pages, so a caller that divides by the count or takes the last index as count minus
    // one must allow for it.
    return {};
}

void RewardsMenu::WhenCreated() {
    Super::WhenCreated();
}

void RewardsMenu::WhenUpdated() {
    Super::WhenUpdated();
}

void RewardsMenu::OnHiding() {
    Super::OnHiding();
}

void RewardsMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) {
    Super::OnBackBtnClicked(event);
}

void RewardsMenu::OnShowing(const RewardsModel& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
