/*
 * Weak definitions of the hero menu's lifecycle overrides, each replaced when a strong definition
 * is linked in. Otherwise they forward to the base class or do nothing, and showing also calls
 * NotBuiltYet.
 */
#include "ui/loadout/HeroScreenMenu.h"

namespace Vantreel {

REFLECT(HeroScreenMenu, type) {}

[[gnu::weak]] void HeroScreenMenu::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void HeroScreenMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void HeroScreenMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void HeroScreenMenu::OnPlayerStateChanged() {}

[[gnu::weak]] void HeroScreenMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    NotBuiltYet("HeroScreenMenu::OnShowing");
}

[[gnu::weak]] void HeroScreenMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
