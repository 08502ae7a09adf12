/*
 * Weak definitions of the trap menu's methods, each giving way to an ordinary definition when one
 * is linked. Most of them hand over to the base class, so the menu still opens, closes and slides
 * as its base does. Close calls CloseMenu without conditions.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/BuildTrapMenu.h"

namespace Vantreel {

REFLECT(BuildTrapMenu, type) {}

[[gnu::weak]] auto BuildTrapMenu::IsInsideMenu(Vector2) const -> bool {
    NotBuiltYet("BuildTrapMenu::IsInsideMenu");
    // An empty result is false, so no point counts as inside the menu.
    return {};
}

[[gnu::weak]] void BuildTrapMenu::Close() {
    CloseMenu();
}

[[gnu::weak]] void BuildTrapMenu::WhenUpdated() {}

[[gnu::weak]] void BuildTrapMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void BuildTrapMenu::OnShowing() {
    Super::OnShowing();
}

[[gnu::weak]] auto BuildTrapMenu::PlayShowTween() -> Tween {
    return Super::PlayShowTween();
}

[[gnu::weak]] auto BuildTrapMenu::PlayHideTween() -> Tween {
    return Super::PlayHideTween();
}

[[gnu::weak]] void BuildTrapMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("BuildTrapMenu::OnPlayerStateChangedEvent");
}

} // namespace Vantreel
