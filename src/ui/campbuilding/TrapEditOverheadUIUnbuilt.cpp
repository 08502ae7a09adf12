/*
 * Gives the overlay's constructor, its lifecycle hooks and two of its public calls weak
 * definitions, which yield at link time to a strong definition of the same member; SetDirty and
 * UpdateTrapOverhead merely pass their name to NotBuiltYet.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapEditOverheadUI.h"

namespace Vantreel {

REFLECT(TrapEditOverheadUI, type) {}

[[gnu::weak]] TrapEditOverheadUI::TrapEditOverheadUI() = default;

[[gnu::weak]] void TrapEditOverheadUI::SetDirty() {
    NotBuiltYet("TrapEditOverheadUI::SetDirty");
}

[[gnu::weak]] void TrapEditOverheadUI::UpdateTrapOverhead(bool) {
    NotBuiltYet("TrapEditOverheadUI::UpdateTrapOverhead");
}

[[gnu::weak]] void TrapEditOverheadUI::WhenStarted() {}

[[gnu::weak]] void TrapEditOverheadUI::WhenDestroyed() {
    Super::WhenDestroyed();
}

} // namespace Vantreel
