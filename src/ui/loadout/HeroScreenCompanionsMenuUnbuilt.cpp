/*
 * Gives the companions picker weak fallback bodies: a non-weak definition of the same method
 * replaces one at link time without a duplicate-symbol error. The created, destroyed and hidden
 * hooks just pass on to Super, and the player state handlers do nothing.
 */
#include "ui/loadout/HeroScreenCompanionsMenu.h"

namespace Vantreel {

REFLECT(HeroScreenCompanionsMenu, type) {}

[[gnu::weak]] void HeroScreenCompanionsMenu::TrackIfUsableCompanionExists() const {
    NotBuiltYet("HeroScreenCompanionsMenu::TrackIfUsableCompanionExists");
}

[[gnu::weak]] void HeroScreenCompanionsMenu::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void HeroScreenCompanionsMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

// Super runs first, so the base class has been handed the model before NotBuiltYet is reached.
[[gnu::weak]] void HeroScreenCompanionsMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    NotBuiltYet("HeroScreenCompanionsMenu::OnShowing");
}

[[gnu::weak]] void HeroScreenCompanionsMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void HeroScreenCompanionsMenu::OnPlayerStateChanged() {}

[[gnu::weak]] void HeroScreenCompanionsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

[[gnu::weak]] void HeroScreenCompanionsMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    NotBuiltYet("HeroScreenCompanionsMenu::OnBackBtnClicked");
}

} // namespace Vantreel
