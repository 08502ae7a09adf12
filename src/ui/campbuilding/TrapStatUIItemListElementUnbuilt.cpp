/*
 * Gives weak fallback bodies for two list elements: the first one's creation step passes on to the
 * base class, its update does nothing, and both SetModel bodies ignore the data and hand their own
 * name to NotBuiltYet. A linker prefers an ordinary definition over a weak one.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapStatUIItemListElement.h"

namespace Vantreel {

REFLECT(TrapStatUIItemListElement, type) {}
REFLECT(TrapStatSpecialUIItemListElement, type) {}

[[gnu::weak]] void TrapStatUIItemListElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void TrapStatUIItemListElement::WhenUpdated() {}

[[gnu::weak]] void TrapStatUIItemListElement::SetModel(const StatsVisualData&) {
    NotBuiltYet("TrapStatUIItemListElement::SetModel");
}

[[gnu::weak]] void TrapStatSpecialUIItemListElement::SetModel(const StatsVisualData&) {
    NotBuiltYet("TrapStatSpecialUIItemListElement::SetModel");
}

} // namespace Vantreel
