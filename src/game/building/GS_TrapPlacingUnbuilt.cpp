#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/GS_TrapPlacing.h"

namespace Vantreel {

REFLECT(GS_TrapPlacing, type) {}

// Inside the class, ShipController means this method, so the return type needs its namespace to
// name the class.
[[gnu::weak]] auto GS_TrapPlacing::ShipController() -> Ref<Vantreel::ShipController> {
    NotBuiltYet("GS_TrapPlacing::ShipController");
    // An empty Ref, so callers have to test it before use.
    return {};
}

[[gnu::weak]] void GS_TrapPlacing::UpdateInvalidCount(int) {
    NotBuiltYet("GS_TrapPlacing::UpdateInvalidCount");
}

[[gnu::weak]] void GS_TrapPlacing::OnInvalidTrapsButton() {
    NotBuiltYet("GS_TrapPlacing::OnInvalidTrapsButton");
}

[[gnu::weak]] void GS_TrapPlacing::SaveCampAndSwitchToActionPhase() {
    NotBuiltYet("GS_TrapPlacing::SaveCampAndSwitchToActionPhase");
}

[[gnu::weak]] void GS_TrapPlacing::SwitchToActionPhase() {
    NotBuiltYet("GS_TrapPlacing::SwitchToActionPhase");
}

// Neither callback is called, so a caller that goes on only from onSuccess or onError does not go
// on.
[[gnu::weak]] void GS_TrapPlacing::StartAction(Callback<void()>, Callback<void()>) {
    NotBuiltYet("GS_TrapPlacing::StartAction");
}

[[gnu::weak]] void GS_TrapPlacing::RemoveAllUnconfirmedTraps() {
    NotBuiltYet("GS_TrapPlacing::RemoveAllUnconfirmedTraps");
}

[[gnu::weak]] void GS_TrapPlacing::OnBackToIslandButtonPressed() {
    NotBuiltYet("GS_TrapPlacing::OnBackToIslandButtonPressed");
}

[[gnu::weak]] void GS_TrapPlacing::OnBackToIsland() {
    NotBuiltYet("GS_TrapPlacing::OnBackToIsland");
}

// Both overloads report the same text, which therefore does not tell which of them was called.
[[gnu::weak]] void GS_TrapPlacing::PlacePlayerSavedBuildable() {
    NotBuiltYet("GS_TrapPlacing::PlacePlayerSavedBuildable");
}

[[gnu::weak]] auto GS_TrapPlacing::PlacePlayerSavedBuildable(const std::vector<Shared<CampItem>>&, bool) -> int {
    NotBuiltYet("GS_TrapPlacing::PlacePlayerSavedBuildable");
    // Comes out as 0, which a caller reads as no item built.
    return {};
}

// Like the other overrides here, it does not call on to the base class.
[[gnu::weak]] void GS_TrapPlacing::WhenCreated() {
    NotBuiltYet("GS_TrapPlacing::WhenCreated");
}

[[gnu::weak]] void GS_TrapPlacing::WhenUpdated() {
    NotBuiltYet("GS_TrapPlacing::WhenUpdated");
}

[[gnu::weak]] void GS_TrapPlacing::WhenQuitting() {
    NotBuiltYet("GS_TrapPlacing::WhenQuitting");
}

[[gnu::weak]] void GS_TrapPlacing::OnInit() {
    NotBuiltYet("GS_TrapPlacing::OnInit");
}

[[gnu::weak]] void GS_TrapPlacing::OnActivate() {
    NotBuiltYet("GS_TrapPlacing::OnActivate");
}

[[gnu::weak]] void GS_TrapPlacing::OnDeactivate() {
    NotBuiltYet("GS_TrapPlacing::OnDeactivate");
}

[[gnu::weak]] void GS_TrapPlacing::InitCamp() {
    NotBuiltYet("GS_TrapPlacing::InitCamp");
}

[[gnu::weak]] void GS_TrapPlacing::OnCreate() {
    NotBuiltYet("GS_TrapPlacing::OnCreate");
}

[[gnu::weak]] void GS_TrapPlacing::InitCamera() {
    NotBuiltYet("GS_TrapPlacing::InitCamera");
}

[[gnu::weak]] void GS_TrapPlacing::RestartTimeoutGuard() {
    NotBuiltYet("GS_TrapPlacing::RestartTimeoutGuard");
}

[[gnu::weak]] void GS_TrapPlacing::ShowScreens() {
    NotBuiltYet("GS_TrapPlacing::ShowScreens");
}

[[gnu::weak]] void GS_TrapPlacing::UnlockShip() {
    NotBuiltYet("GS_TrapPlacing::UnlockShip");
}

[[gnu::weak]] void GS_TrapPlacing::HideAndLockShipUI() {
    NotBuiltYet("GS_TrapPlacing::HideAndLockShipUI");
}

[[gnu::weak]] void GS_TrapPlacing::OnExit() {
    NotBuiltYet("GS_TrapPlacing::OnExit");
}

[[gnu::weak]] void GS_TrapPlacing::SetActionButtonBusy(bool) {
    NotBuiltYet("GS_TrapPlacing::SetActionButtonBusy");
}

[[gnu::weak]] void GS_TrapPlacing::TrapSelectionChanged(const TrapSelectionChangedSignal&) {
    NotBuiltYet("GS_TrapPlacing::TrapSelectionChanged");
}

} // namespace Vantreel
