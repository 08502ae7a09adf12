/*
 * Gives the menu's methods weak definitions, which the linker uses unless a strong one is linked
 * in. Close, OnShowing and OnBackBtnClicked report through NotBuiltYet; the rest call the base
 * class or do nothing.
 */
#include "ui/loadout/LoadoutSelectionMainMenu.h"

namespace Vantreel {

REFLECT(LoadoutSelectionMainMenu, type) {}

[[gnu::weak]] void LoadoutSelectionMainMenu::Close() {
    NotBuiltYet("LoadoutSelectionMainMenu::Close");
}

[[gnu::weak]] void LoadoutSelectionMainMenu::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void LoadoutSelectionMainMenu::WhenUpdated() {}

[[gnu::weak]] void LoadoutSelectionMainMenu::OnShowing() {
    // The base class goes first, so its part is done even if NotBuiltYet does not return.
    Super::OnShowing();
    NotBuiltYet("LoadoutSelectionMainMenu::OnShowing");
}

[[gnu::weak]] void LoadoutSelectionMainMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void LoadoutSelectionMainMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    NotBuiltYet("LoadoutSelectionMainMenu::OnBackBtnClicked");
}

[[gnu::weak]] void LoadoutSelectionMainMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
