/*
 * Weak fallbacks for the raid entry: each reports its name through NotBuiltYet, and the update
 * also calls Super. SetModel ignores the raid result, leaving icons and amounts untouched.
 */
#include "ui/island/RaidListElement.h"

namespace Vantreel {

REFLECT(RaidListElement, type) {}

[[gnu::weak]] void RaidListElement::CalculateSize() {
    NotBuiltYet("RaidListElement::CalculateSize");
}

[[gnu::weak]] void RaidListElement::WhenUpdated() {
    NotBuiltYet("RaidListElement::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void RaidListElement::SetModel(const PlayerCampRaidEvent::Raidresult&) {
    NotBuiltYet("RaidListElement::SetModel");
}

} // namespace Vantreel
