/*
 * Weak bodies for the menu's overrides: a strong definition linked in replaces them, otherwise
 * each forwards to Super and OnShowing then calls NotBuiltYet.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/InstantBuyMenu.h"

namespace Vantreel {

REFLECT(InstantBuyMenu, type) {}

[[gnu::weak]] void InstantBuyMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void InstantBuyMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void InstantBuyMenu::OnShowing(const Model& model) {
    Super::OnShowing(model);
    NotBuiltYet("InstantBuyMenu::OnShowing");
}

} // namespace Vantreel
