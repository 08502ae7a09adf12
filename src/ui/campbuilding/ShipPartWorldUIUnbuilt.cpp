/*
 * Gives ShipPartWorldUI weak function bodies, so a strong definition of the same function takes
 * precedence at link time. The public operations report their own name through NotBuiltYet, while
 * the three lifecycle hooks do nothing, so an object that merely exists in a scene reports nothing
 * from them.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/ShipPartWorldUI.h"

namespace Vantreel {

REFLECT(ShipPartWorldUI, type) {}

[[gnu::weak]] void ShipPartWorldUI::Create() {
    NotBuiltYet("ShipPartWorldUI::Create");
}

[[gnu::weak]] void ShipPartWorldUI::Show(bool) {
    NotBuiltYet("ShipPartWorldUI::Show");
}

[[gnu::weak]] void ShipPartWorldUI::Hide(bool) {
    NotBuiltYet("ShipPartWorldUI::Hide");
}

[[gnu::weak]] void ShipPartWorldUI::Lock() {
    NotBuiltYet("ShipPartWorldUI::Lock");
}

[[gnu::weak]] void ShipPartWorldUI::Unlock() {
    NotBuiltYet("ShipPartWorldUI::Unlock");
}

[[gnu::weak]] auto ShipPartWorldUI::CurrWaitForCollectItem() const -> std::vector<Shared<BaseGameItem>> {
    NotBuiltYet("ShipPartWorldUI::CurrWaitForCollectItem");
    // Callers get an empty list, the same answer as when no item waits.
    return {};
}

[[gnu::weak]] void ShipPartWorldUI::WhenStarted() {}

[[gnu::weak]] void ShipPartWorldUI::WhenUpdated() {}

[[gnu::weak]] void ShipPartWorldUI::WhenDestroyed() {}

} // namespace Vantreel
