/*
 * Supplies weak definitions of the card's lifecycle methods, which give way at link time to
 * ordinary definitions of the same methods. Creation and destruction still reach the base class.
 */
#include "ui/loadout/HeroCompanionListElement.h"

namespace Vantreel {

REFLECT(HeroCompanionListElement, type) {}

[[gnu::weak]] void HeroCompanionListElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void HeroCompanionListElement::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void HeroCompanionListElement::WhenUpdated() {}

[[gnu::weak]] void HeroCompanionListElement::SetModel(const Data&) {
    NotBuiltYet("HeroCompanionListElement::SetModel");
}

} // namespace Vantreel
