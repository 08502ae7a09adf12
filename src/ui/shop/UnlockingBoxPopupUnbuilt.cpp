/*
 * Registers the popup for reflection and defines three weak click methods that report through
 * NotBuiltYet. The lifecycle methods are strong and only forward to Super.
 */
#include "ui/shop/UnlockingBoxPopup.h"

namespace Vantreel {

REFLECT(UnlockingBoxPopup, type) {}

[[gnu::weak]] void UnlockingBoxPopup::OnUnlockClick() {
    NotBuiltYet("UnlockingBoxPopup::OnUnlockClick");
}

[[gnu::weak]] void UnlockingBoxPopup::OnSpendGemsClick() {
    NotBuiltYet("UnlockingBoxPopup::OnSpendGemsClick");
}

[[gnu::weak]] void UnlockingBoxPopup::OnHireClick() {
    NotBuiltYet("UnlockingBoxPopup::OnHireClick");
}

void UnlockingBoxPopup::WhenCreated() {
    Super::WhenCreated();
}

void UnlockingBoxPopup::WhenDestroyed() {
    Super::WhenDestroyed();
}

void UnlockingBoxPopup::WhenUpdated() {
    Super::WhenUpdated();
}

// Hiding and closing are separate steps, each with its own base call, so neither can stand in for
// the other.
void UnlockingBoxPopup::OnHiding() {
    Super::OnHiding();
}

void UnlockingBoxPopup::OnClosing() {
    Super::OnClosing();
}

void UnlockingBoxPopup::OnShown() {
    Super::OnShown();
}

void UnlockingBoxPopup::OnShowing(const Model& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
