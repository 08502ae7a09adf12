/*
 * Gives the panel's methods weak fallback bodies that report their own name through NotBuiltYet.
 * The linker prefers an ordinary definition of the same method, so each one can be replaced
 * without touching the others. As fallbacks, the queries return an empty value, the button
 * handlers do nothing more, and the lifecycle and tween overrides pass on to the base class.
 */
#include "ui/island/IslandInfo.h"

namespace Vantreel {

REFLECT(IslandInfo, type) {}

[[gnu::weak]] auto IslandInfo::IsShowing(Ref<IslandVisual>) const -> bool {
    NotBuiltYet("IslandInfo::IsShowing");
    return {};
}

[[gnu::weak]] auto IslandInfo::FindPlayerCampByProfileId(std::string_view) const -> Shared<IslandPlayerCamp> {
    NotBuiltYet("IslandInfo::FindPlayerCampByProfileId");
    return {};
}

[[gnu::weak]] auto IslandInfo::DidPlayerInvite(std::string_view) const -> bool {
    NotBuiltYet("IslandInfo::DidPlayerInvite");
    return {};
}

[[gnu::weak]] void IslandInfo::RequestInviteFriendsToIsland(const std::string&, Callback<void()>) {
    // The callback is dropped without being called, so a caller that refreshes its display only
    // from there sees no change.
    NotBuiltYet("IslandInfo::RequestInviteFriendsToIsland");
}

[[gnu::weak]] auto IslandInfo::GetCameraPositionToIslandWithOffset(Ref<IslandVisual>) -> std::optional<Vector3> {
    NotBuiltYet("IslandInfo::GetCameraPositionToIslandWithOffset");
    // Yields an optional without a value, which callers can tell apart from a real position at the
    // origin.
    return {};
}

[[gnu::weak]] void IslandInfo::GetCurrentItemsToFind(Ref<IslandConfig>, std::vector<GachaItemCardPreviewIslandModel>&,
                                                     Ref<Canvas>, bool) const {
    // The list stays exactly as the caller passed it, neither cleared nor extended.
    NotBuiltYet("IslandInfo::GetCurrentItemsToFind");
}

[[gnu::weak]] void IslandInfo::JoinButtonPressed() {
    NotBuiltYet("IslandInfo::JoinButtonPressed");
}

[[gnu::weak]] void IslandInfo::CloseButtonPressed() {
    NotBuiltYet("IslandInfo::CloseButtonPressed");
}

[[gnu::weak]] void IslandInfo::RestartButtonPressed() {
    NotBuiltYet("IslandInfo::RestartButtonPressed");
}

[[gnu::weak]] void IslandInfo::LeaveButtonPressed() {
    NotBuiltYet("IslandInfo::LeaveButtonPressed");
}

[[gnu::weak]] void IslandInfo::Close() {
    NotBuiltYet("IslandInfo::Close");
    // Goes straight to the base class, so a running request does not hold the close back and no
    // reservation is cleared first.
    Super::Close();
}

[[gnu::weak]] void IslandInfo::OnShowing(const Model& model) {
    NotBuiltYet("IslandInfo::OnShowing");
    Super::OnShowing(model);
}

[[gnu::weak]] void IslandInfo::OnHiding() {
    NotBuiltYet("IslandInfo::OnHiding");
    Super::OnHiding();
}

[[gnu::weak]] auto IslandInfo::PlayShowTween() -> Tween {
    NotBuiltYet("IslandInfo::PlayShowTween");
    return Super::PlayShowTween();
}

[[gnu::weak]] auto IslandInfo::PlayHideTween() -> Tween {
    NotBuiltYet("IslandInfo::PlayHideTween");
    return Super::PlayHideTween();
}

[[gnu::weak]] void IslandInfo::WhenCreated() {
    NotBuiltYet("IslandInfo::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void IslandInfo::WhenUpdated() {
    NotBuiltYet("IslandInfo::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void IslandInfo::WhenDestroyed() {
    NotBuiltYet("IslandInfo::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
