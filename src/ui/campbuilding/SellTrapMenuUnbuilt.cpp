/*
 * Weak bodies that yield to strong definitions at link time; showing the menu through them ends in
 * NotBuiltYet.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/SellTrapMenu.h"

namespace Vantreel {

REFLECT(SellTrapMenu, type) {}

[[gnu::weak]] void SellTrapMenu::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void SellTrapMenu::OnShowing(const Model& model) {
    Super::OnShowing(model);
    NotBuiltYet("SellTrapMenu::OnShowing");
}

} // namespace Vantreel
