/*
 * Registers the shop for reflection and defines its methods for tabs, item lists, purchases,
 * notifications and scrolling. All of these are weak: they pass their own names to NotBuiltYet
 * and, where a result is due, return a value-initialised one. The lifecycle methods are strong and
 * only forward to Super, with OnShowing passing the model along unchanged. A strong definition
 * replaces a weak one at link time, but would clash with one of the lifecycle methods.
 */
#include "ui/shop/RewardsMenu.h"
#include "ui/shop/ShopUi.h"

namespace Vantreel {

REFLECT(ShopUi, type) {}

[[gnu::weak]] ShopUiModel::ShopUiModel(const ShopItem&, Ref<LocalizeTextAsset>) {
    NotBuiltYet("ShopUiModel::ShopUiModel");
}

[[gnu::weak]] auto ShopUi::IsShown() -> bool {
    NotBuiltYet("ShopUi::IsShown");
    // False, so the shop reads as not on screen.
    return {};
}

[[gnu::weak]] void ShopUi::ChangeTab(const ShopUiModel&, bool) {
    NotBuiltYet("ShopUi::ChangeTab");
}

[[gnu::weak]] auto ShopUi::GetItemsForCategory(ShopCategory) -> std::vector<Shared<ShopItem>> {
    NotBuiltYet("ShopUi::GetItemsForCategory");
    // An empty vector: loops over it do nothing, but front() or an index on it would be undefined.
    return {};
}

[[gnu::weak]] auto ShopUi::GetAllItems() -> std::vector<Shared<ShopItem>> {
    NotBuiltYet("ShopUi::GetAllItems");
    return {};
}

[[gnu::weak]] auto ShopUi::ConvertSectionIndexToShopCategory(int) -> ShopCategory {
    NotBuiltYet("ShopUi::ConvertSectionIndexToShopCategory");
    // The category with value 0, whatever index was passed in.
    return {};
}

[[gnu::weak]] auto ShopUi::ConvertShopCategoryToSectionIndex(ShopCategory) -> int {
    NotBuiltYet("ShopUi::ConvertShopCategoryToSectionIndex");
    // Section 0 for each category, so the two conversions do not undo each other: index 2 gives
    // the category of value 0, and that gives index 0.
    return {};
}

// The vector comes by non-const reference, so the caller's own list is the one to be sorted. This
// body leaves its order as it was.
[[gnu::weak]] void ShopUi::SortShopItems(std::vector<Shared<ShopItem>>&) {
    NotBuiltYet("ShopUi::SortShopItems");
}

[[gnu::weak]] void ShopUi::InitiatePurchase(const Shared<ShopItem>&, PurchaseSuccessCallback, int) {
    NotBuiltYet("ShopUi::InitiatePurchase");
}

[[gnu::weak]] auto ShopUi::GetRewardsFromPurchaseData(const IapPurchaseProductSuccessfulSignal&) -> RewardsModel {
    NotBuiltYet("ShopUi::GetRewardsFromPurchaseData");
    // Uses the default constructor of RewardsModel, which must be a complete type here; that is
    // why RewardsMenu.h is included above.
    return {};
}

[[gnu::weak]] void ShopUi::InitiateNewCardsNotification() {
    NotBuiltYet("ShopUi::InitiateNewCardsNotification");
}

[[gnu::weak]] void ShopUi::ShowNewCardsAvailableNotification(int) {
    NotBuiltYet("ShopUi::ShowNewCardsAvailableNotification");
}

[[gnu::weak]] void ShopUi::HideNewCardsAvailableNotification() {
    NotBuiltYet("ShopUi::HideNewCardsAvailableNotification");
}

[[gnu::weak]] auto ShopUi::HasNewCardsToOffer() const -> int {
    NotBuiltYet("ShopUi::HasNewCardsToOffer");
    // The result is an int although the name reads like a yes or no; 0 counts as no in a
    // condition.
    return {};
}

[[gnu::weak]] auto ShopUi::GetTimeToNewCards() const -> TimeSpan {
    NotBuiltYet("ShopUi::GetTimeToNewCards");
    return {};
}

[[gnu::weak]] void ShopUi::CheckForAvailableInstantOpenGachaBoxes() {
    NotBuiltYet("ShopUi::CheckForAvailableInstantOpenGachaBoxes");
}

[[gnu::weak]] void ShopUi::ShowInfo(Ref<LocalizeTextAsset>) {
    NotBuiltYet("ShopUi::ShowInfo");
}

[[gnu::weak]] void ShopUi::HideInfo() {
    NotBuiltYet("ShopUi::HideInfo");
}

[[gnu::weak]] void ShopUi::ShowListViewForCategory(ShopCategory) {
    NotBuiltYet("ShopUi::ShowListViewForCategory");
}

// The handlers for sections 1 to 4 take no argument, so the section is told only by which of them
// is called.
[[gnu::weak]] void ShopUi::OnSelectionOfSection1() {
    NotBuiltYet("ShopUi::OnSelectionOfSection1");
}

[[gnu::weak]] void ShopUi::OnSelectionOfSection2() {
    NotBuiltYet("ShopUi::OnSelectionOfSection2");
}

[[gnu::weak]] void ShopUi::OnSelectionOfSection3() {
    NotBuiltYet("ShopUi::OnSelectionOfSection3");
}

[[gnu::weak]] void ShopUi::OnSelectionOfSection4() {
    NotBuiltYet("ShopUi::OnSelectionOfSection4");
}

[[gnu::weak]] void ShopUi::OnPurchaseFrontpageItem() {
    NotBuiltYet("ShopUi::OnPurchaseFrontpageItem");
}

[[gnu::weak]] void ShopUi::TabClicked(ShopCategory, bool, const std::string&) {
    NotBuiltYet("ShopUi::TabClicked");
}

[[gnu::weak]] void ShopUi::CreateTabBarItems() {
    NotBuiltYet("ShopUi::CreateTabBarItems");
}

[[gnu::weak]] void ShopUi::ActivateTabWithId(ShopCategory) {
    NotBuiltYet("ShopUi::ActivateTabWithId");
}

[[gnu::weak]] void ShopUi::UpdateTabs() {
    NotBuiltYet("ShopUi::UpdateTabs");
}

// Takes the list by value, so changes to it would not reach the caller, whereas GetScrollPosition
// reads the caller's list through a const reference.
[[gnu::weak]] void ShopUi::UpdateListPosition(std::vector<Shared<ShopItem>>, const std::string&) {
    NotBuiltYet("ShopUi::UpdateListPosition");
}

[[gnu::weak]] auto ShopUi::GetScrollPosition(ShopCategory, const std::string&, const std::vector<Shared<ShopItem>>&)
    -> float {
    NotBuiltYet("ShopUi::GetScrollPosition");
    // Gives 0.0 for each category and item.
    return {};
}

[[gnu::weak]] auto ShopUi::CalculateSectionWidthAtIndex(int, int) const -> float {
    NotBuiltYet("ShopUi::CalculateSectionWidthAtIndex");
    return {};
}

// Has two ways out, the returned float and the vector reference. Here the float is 0 and the
// vector keeps its contents, so a caller cannot count on one entry per section.
[[gnu::weak]] auto ShopUi::CalculateSectionWidths(std::vector<float>&) const -> float {
    NotBuiltYet("ShopUi::CalculateSectionWidths");
    return {};
}

// Only the first vector can be written; the second, being const, is input. The first keeps what
// the caller put in.
[[gnu::weak]] void ShopUi::CalculateSectionOffsets(std::vector<float>&, const std::vector<float>&) {
    NotBuiltYet("ShopUi::CalculateSectionOffsets");
}

[[gnu::weak]] void ShopUi::CalculateSectionLimits(const std::vector<float>&, float, float) {
    NotBuiltYet("ShopUi::CalculateSectionLimits");
}

[[gnu::weak]] auto ShopUi::GetPossibleItemOffset(const std::string&, const std::vector<Shared<ShopItem>>&, int) const
    -> float {
    NotBuiltYet("ShopUi::GetPossibleItemOffset");
    return {};
}

[[gnu::weak]] void ShopUi::StopScrolling() {
    NotBuiltYet("ShopUi::StopScrolling");
}

[[gnu::weak]] void ShopUi::ScrollTo(float) {
    NotBuiltYet("ShopUi::ScrollTo");
}

[[gnu::weak]] void ShopUi::ScrollToBegin() {
    NotBuiltYet("ShopUi::ScrollToBegin");
}

[[gnu::weak]] auto ShopUi::IsScrolling() const -> bool {
    NotBuiltYet("ShopUi::IsScrolling");
    // False, so a loop that waits for scrolling to end leaves at once.
    return {};
}

[[gnu::weak]] void ShopUi::OnScrollBarValueChanged() {
    NotBuiltYet("ShopUi::OnScrollBarValueChanged");
}

[[gnu::weak]] void ShopUi::OnTrapListDragStart() {
    NotBuiltYet("ShopUi::OnTrapListDragStart");
}

[[gnu::weak]] void ShopUi::OnTrapListDragEnd() {
    NotBuiltYet("ShopUi::OnTrapListDragEnd");
}

[[gnu::weak]] void ShopUi::Close() {
    NotBuiltYet("ShopUi::Close");
}

// The shop adds nothing of its own to the lifecycle steps from here to OnHidden. Anything added
// should keep the Super call, or the base's part of the step is skipped.
void ShopUi::WhenCreated() {
    Super::WhenCreated();
}

void ShopUi::WhenDestroyed() {
    Super::WhenDestroyed();
}

void ShopUi::WhenUpdated() {
    Super::WhenUpdated();
}

void ShopUi::OnHiding() {
    Super::OnHiding();
}

void ShopUi::OnShown() {
    Super::OnShown();
}

void ShopUi::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void ShopUi::SetModel(const ShopUiModel&) {
    NotBuiltYet("ShopUi::SetModel");
}

// The model goes only to the base from here; this method does not itself call SetModel or
// ChangeTab.
void ShopUi::OnShowing(const ShopUiModel& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
