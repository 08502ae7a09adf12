/*
 * Weak definitions of the player camp view's methods. Each passes its own name to NotBuiltYet, and
 * the two queries then return an empty value. A strong definition of the same method takes its
 * place when the program is linked.
 */
#include "ui/island/IslandPlayerCampView.h"

namespace Vantreel {

REFLECT(IslandPlayerCampView, type) {}

// Returns an empty Shared, so a caller has to test the result before using the camp.
[[gnu::weak]] auto IslandPlayerCampView::PlayerCamp() const -> Shared<IslandPlayerCamp> {
    NotBuiltYet("IslandPlayerCampView::PlayerCamp");
    return {};
}

// Returns an empty string, not an id of any camp's owner.
[[gnu::weak]] auto IslandPlayerCampView::PlayerId() const -> std::string {
    NotBuiltYet("IslandPlayerCampView::PlayerId");
    return {};
}

[[gnu::weak]] void IslandPlayerCampView::RequestProfile(bool) {
    NotBuiltYet("IslandPlayerCampView::RequestProfile");
}

[[gnu::weak]] void IslandPlayerCampView::UpdateUI() {
    NotBuiltYet("IslandPlayerCampView::UpdateUI");
}

[[gnu::weak]] void IslandPlayerCampView::UpdateSurvivorCount() {
    NotBuiltYet("IslandPlayerCampView::UpdateSurvivorCount");
}

[[gnu::weak]] void IslandPlayerCampView::ShowObjectUI() {
    NotBuiltYet("IslandPlayerCampView::ShowObjectUI");
}

[[gnu::weak]] void IslandPlayerCampView::ShowTapInfo() {
    NotBuiltYet("IslandPlayerCampView::ShowTapInfo");
}

[[gnu::weak]] void IslandPlayerCampView::BaseButtonClicked() {
    NotBuiltYet("IslandPlayerCampView::BaseButtonClicked");
}

[[gnu::weak]] void IslandPlayerCampView::CampLevelButtonClicked() {
    NotBuiltYet("IslandPlayerCampView::CampLevelButtonClicked");
}

[[gnu::weak]] void IslandPlayerCampView::MessageButtonClicked() {
    NotBuiltYet("IslandPlayerCampView::MessageButtonClicked");
}

[[gnu::weak]] void IslandPlayerCampView::AddFriendClicked() {
    NotBuiltYet("IslandPlayerCampView::AddFriendClicked");
}

[[gnu::weak]] void IslandPlayerCampView::StartKickClicked() {
    NotBuiltYet("IslandPlayerCampView::StartKickClicked");
}

[[gnu::weak]] void IslandPlayerCampView::WhenDestroyed() {
    NotBuiltYet("IslandPlayerCampView::WhenDestroyed");
    // The one lifecycle override here; Super still has to run for the base view's own teardown.
    Super::WhenDestroyed();
}

} // namespace Vantreel
