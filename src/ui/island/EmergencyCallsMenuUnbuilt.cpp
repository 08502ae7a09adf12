/*
 * Weak link-time fallbacks for the emergency calls menu, which give their name to NotBuiltYet and
 * then call the base class where they override a lifecycle step.
 */
#include "ui/island/EmergencyCallsMenu.h"

namespace Vantreel {

REFLECT(EmergencyCallsMenu, type) {}

// Builds no rows and sends no request, so CheckEmergencyCallsCalled stays false.
[[gnu::weak]] void EmergencyCallsMenu::Refresh() {
    NotBuiltYet("EmergencyCallsMenu::Refresh");
}

[[gnu::weak]] void EmergencyCallsMenu::OnShowing() {
    NotBuiltYet("EmergencyCallsMenu::OnShowing");
    Super::OnShowing();
}

[[gnu::weak]] void EmergencyCallsMenu::OnShown() {
    NotBuiltYet("EmergencyCallsMenu::OnShown");
    Super::OnShown();
}

[[gnu::weak]] void EmergencyCallsMenu::OnHiding() {
    NotBuiltYet("EmergencyCallsMenu::OnHiding");
    Super::OnHiding();
}

[[gnu::weak]] void EmergencyCallsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("EmergencyCallsMenu::OnPlayerStateChangedEvent");
}

[[gnu::weak]] void EmergencyCallsMenu::WhenDestroyed() {
    NotBuiltYet("EmergencyCallsMenu::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
