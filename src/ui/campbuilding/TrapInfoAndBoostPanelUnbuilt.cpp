/*
 * Weak definitions of the panel's lifecycle overrides, which yield at link time to strong ones.
 * They forward to the base class, except the player-state handler, which ignores its event;
 * OnShowing also calls NotBuiltYet.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapInfoAndBoostPanel.h"

namespace Vantreel {

REFLECT(TrapInfoAndBoostPanel, type) {}

[[gnu::weak]] void TrapInfoAndBoostPanel::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void TrapInfoAndBoostPanel::OnClosing() {
    Super::OnClosing();
}

[[gnu::weak]] auto TrapInfoAndBoostPanel::PlayShowTween() -> Tween {
    return Super::PlayShowTween();
}

[[gnu::weak]] void TrapInfoAndBoostPanel::OnShowing(const Model& model) {
    Super::OnShowing(model);
    NotBuiltYet("TrapInfoAndBoostPanel::OnShowing");
}

[[gnu::weak]] void TrapInfoAndBoostPanel::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
