/*
 * Supplies placeholder bodies for IslandHud, so that the class links before its real methods are
 * written. Each body is a weak symbol, so a normal definition in another source, such as those for
 * the box slots, takes its place at link time without an edit here. Each placeholder calls
 * NotBuiltYet with its own name and then returns a default value, or passes the call on to the
 * base class where a lifecycle hook needs it.
 */
#include "ui/island/IslandHud.h"

namespace Vantreel {

// The empty body lists no fields or handlers for the class, in contrast to the REFLECT block of
// IslandInfo.
REFLECT(IslandHud, type) {}

// The default is false, which tells callers that no progress bar is animating, so this placeholder
// does not hold up the map.
[[gnu::weak]] auto IslandHud::ProgressBarUpdating() const -> bool {
    NotBuiltYet("IslandHud::ProgressBarUpdating");
    return {};
}

[[gnu::weak]] void IslandHud::UpdateProgressUI() {
    NotBuiltYet("IslandHud::UpdateProgressUI");
}

[[gnu::weak]] void IslandHud::StartGameProgressBarAnimation() {
    NotBuiltYet("IslandHud::StartGameProgressBarAnimation");
}

// IslandInfo calls this whenever it shows and hides. With this body both calls leave the HUD's
// layout as it is.
[[gnu::weak]] void IslandHud::SetShowOnlyCurrencyBar(bool) {
    NotBuiltYet("IslandHud::SetShowOnlyCurrencyBar");
}

[[gnu::weak]] void IslandHud::UpdateNewEventsNotification(int) {
    NotBuiltYet("IslandHud::UpdateNewEventsNotification");
}

// The box slot source has a normal definition of this method and of the six after it, and the
// linker prefers those. The signatures must stay the same in both places, or the two stop being
// the same symbol.
[[gnu::weak]] void IslandHud::UpdateGachaBoxUI() {
    NotBuiltYet("IslandHud::UpdateGachaBoxUI");
}

[[gnu::weak]] auto IslandHud::GetGachaBoxSlotIdAtIndex(int) -> std::string {
    NotBuiltYet("IslandHud::GetGachaBoxSlotIdAtIndex");
    return {};
}

[[gnu::weak]] auto IslandHud::IsGachaBoxSlotEmpty(int) -> bool {
    NotBuiltYet("IslandHud::IsGachaBoxSlotEmpty");
    return {};
}

[[gnu::weak]] auto IslandHud::FindSlotIdOfGachaBox(std::string_view) -> int {
    NotBuiltYet("IslandHud::FindSlotIdOfGachaBox");
    return {};
}

[[gnu::weak]] void IslandHud::DoGachaBoxSlotCleanup() {
    NotBuiltYet("IslandHud::DoGachaBoxSlotCleanup");
}

// The default Ref is null, the same answer the real method gives when it has no target, so callers
// need the same check for both.
[[gnu::weak]] auto IslandHud::GetFlyTargetForBox(const GameItemIdentifier&) const -> Ref<BoxListElement> {
    NotBuiltYet("IslandHud::GetFlyTargetForBox");
    return {};
}

[[gnu::weak]] auto IslandHud::FindFirstBoxListElement(const GameItemConfigIdentifier&) const -> Ref<BoxListElement> {
    NotBuiltYet("IslandHud::FindFirstBoxListElement");
    return {};
}

[[gnu::weak]] void IslandHud::ShowEvents() {
    NotBuiltYet("IslandHud::ShowEvents");
}

[[gnu::weak]] void IslandHud::OpenShop() {
    NotBuiltYet("IslandHud::OpenShop");
}

[[gnu::weak]] void IslandHud::OpenFriendList() {
    NotBuiltYet("IslandHud::OpenFriendList");
}

[[gnu::weak]] void IslandHud::ShowAchievements() {
    NotBuiltYet("IslandHud::ShowAchievements");
}

[[gnu::weak]] void IslandHud::ShowCrossPromo() {
    NotBuiltYet("IslandHud::ShowCrossPromo");
}

[[gnu::weak]] void IslandHud::ShowIslandInfo() {
    NotBuiltYet("IslandHud::ShowIslandInfo");
}

[[gnu::weak]] void IslandHud::EnterCampClicked() {
    NotBuiltYet("IslandHud::EnterCampClicked");
}

[[gnu::weak]] void IslandHud::ShowGachaCardOverview() {
    NotBuiltYet("IslandHud::ShowGachaCardOverview");
}

[[gnu::weak]] void IslandHud::ShowOptionsMenu() {
    NotBuiltYet("IslandHud::ShowOptionsMenu");
}

[[gnu::weak]] void IslandHud::ShowProgressTooltip() {
    NotBuiltYet("IslandHud::ShowProgressTooltip");
}

[[gnu::weak]] void IslandHud::EXTERN_OnTriggerPremiumBadgeTooltip() {
    NotBuiltYet("IslandHud::EXTERN_OnTriggerPremiumBadgeTooltip");
}

[[gnu::weak]] void IslandHud::ShowEmergencyCalls() {
    NotBuiltYet("IslandHud::ShowEmergencyCalls");
}

[[gnu::weak]] void IslandHud::GroupButtonExpandClicked() {
    NotBuiltYet("IslandHud::GroupButtonExpandClicked");
}

[[gnu::weak]] void IslandHud::GroupButtonCollapseClicked() {
    NotBuiltYet("IslandHud::GroupButtonCollapseClicked");
}

[[gnu::weak]] void IslandHud::LimitedOfferClicked() {
    NotBuiltYet("IslandHud::LimitedOfferClicked");
}

// The base call stays, because an override that swallowed it would cut the menu's own showing
// steps out. The same holds for the other hooks here that end in a Super call.
[[gnu::weak]] void IslandHud::OnShowing() {
    NotBuiltYet("IslandHud::OnShowing");
    Super::OnShowing();
}

[[gnu::weak]] void IslandHud::OnShown() {
    NotBuiltYet("IslandHud::OnShown");
    Super::OnShown();
}

// The event is named here, unlike the unused parameters above, because it is passed on.
[[gnu::weak]] void IslandHud::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) {
    NotBuiltYet("IslandHud::OnBackBtnClicked");
    Super::OnBackBtnClicked(event);
}

[[gnu::weak]] void IslandHud::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("IslandHud::OnPlayerStateChangedEvent");
}

[[gnu::weak]] void IslandHud::WhenCreated() {
    NotBuiltYet("IslandHud::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void IslandHud::WhenStarted() {
    NotBuiltYet("IslandHud::WhenStarted");
    Super::WhenStarted();
}

// NotBuiltYet is reached on each update, not just once, as long as this body is the one linked.
[[gnu::weak]] void IslandHud::WhenUpdated() {
    NotBuiltYet("IslandHud::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void IslandHud::WhenDestroyed() {
    NotBuiltYet("IslandHud::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
