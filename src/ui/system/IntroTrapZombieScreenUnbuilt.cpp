/*
 * Weak fallbacks that let the introduction open and close through the base menu. No method here
 * uses the private members, hence the silenced warning.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(IntroTrapZombieScreen, type) {}
REFLECT(EmptyHelperMenu, type) {}

// Closes the menu without marking the zombie or trap as seen.
[[gnu::weak]] void IntroTrapZombieScreen::Close() {
    CloseMenu();
}

[[gnu::weak]] void IntroTrapZombieScreen::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void IntroTrapZombieScreen::WhenUpdated() {}

[[gnu::weak]] void IntroTrapZombieScreen::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void IntroTrapZombieScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    NotBuiltYet("IntroTrapZombieScreen::OnShowing");
}

[[gnu::weak]] void EmptyHelperMenu::WhenUpdated() {}

} // namespace Vantreel
