/*
 * Weak definitions of the weapon picker's overrides, which give way to strong ones at link time.
 * Closing and refreshing only call NotBuiltYet, showing does so after the base class, and the rest
 * forward to the base or do nothing.
 */
#include "ui/loadout/HeroScreenWeaponsMenu.h"

namespace Vantreel {

REFLECT(HeroScreenWeaponsMenu, type) {}

[[gnu::weak]] void HeroScreenWeaponsMenu::Close() {
    NotBuiltYet("HeroScreenWeaponsMenu::Close");
}

[[gnu::weak]] void HeroScreenWeaponsMenu::Refresh() {
    NotBuiltYet("HeroScreenWeaponsMenu::Refresh");
}

[[gnu::weak]] void HeroScreenWeaponsMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void HeroScreenWeaponsMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    NotBuiltYet("HeroScreenWeaponsMenu::OnShowing");
}

[[gnu::weak]] void HeroScreenWeaponsMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void HeroScreenWeaponsMenu::OnPlayerStateChanged() {}

[[gnu::weak]] void HeroScreenWeaponsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
