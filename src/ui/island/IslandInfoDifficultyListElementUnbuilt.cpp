/*
 * Weak fallbacks for the list element's two overrides: each reports its name through NotBuiltYet,
 * and an ordinary definition of the same method replaces it at link time.
 */
#include "ui/island/IslandInfoDifficultyListElement.h"

namespace Vantreel {

REFLECT(IslandInfoDifficultyListElement, type) {}

[[gnu::weak]] void IslandInfoDifficultyListElement::WhenCreated() {
    NotBuiltYet("IslandInfoDifficultyListElement::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void IslandInfoDifficultyListElement::SetModel(const Model&) {
    NotBuiltYet("IslandInfoDifficultyListElement::SetModel");
}

} // namespace Vantreel
