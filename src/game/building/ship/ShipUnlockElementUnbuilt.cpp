/*
 * Weak fallbacks for `ShipUnlockElement` that report the called method through `NotBuiltYet` and
 * give way to ordinary definitions at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/ship/ShipUnlockElement.h"

namespace Vantreel {

REFLECT(ShipUnlockElement, type) {}

[[gnu::weak]] auto ShipUnlockElement::IsMonoLevelItem() const -> bool {
    NotBuiltYet("ShipUnlockElement::IsMonoLevelItem");
    return {};
}

// Returns false, which callers read as unlocked.
[[gnu::weak]] auto ShipUnlockElement::IsLocked() const -> bool {
    NotBuiltYet("ShipUnlockElement::IsLocked");
    return {};
}

[[gnu::weak]] void ShipUnlockElement::SetLevel(int) {
    NotBuiltYet("ShipUnlockElement::SetLevel");
}

[[gnu::weak]] void ShipUnlockElement::UpdateData(const Shared<InventoryItem>&) {
    NotBuiltYet("ShipUnlockElement::UpdateData");
}

[[gnu::weak]] void ShipUnlockElement::Unselect() {
    NotBuiltYet("ShipUnlockElement::Unselect");
}

[[gnu::weak]] void ShipUnlockElement::WhenCreated() {
    NotBuiltYet("ShipUnlockElement::WhenCreated");
}

[[gnu::weak]] void ShipUnlockElement::OnClick() {
    NotBuiltYet("ShipUnlockElement::OnClick");
}

// The inline `WhenStarted` in the header calls this, so the report can come without any click or
// data.
[[gnu::weak]] void ShipUnlockElement::UpdateSelectedIcon() {
    NotBuiltYet("ShipUnlockElement::UpdateSelectedIcon");
}

} // namespace Vantreel
