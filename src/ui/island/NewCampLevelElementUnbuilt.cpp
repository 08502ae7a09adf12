/*
 * Contains weak fallbacks for the island page, replaced at link time by strong definitions. They
 * report their name, and GetIslandName then returns an empty string.
 */
#include "ui/island/NewCampLevelElement.h"

namespace Vantreel {

REFLECT(NewCampLevelElement, type) {}

[[gnu::weak]] auto NewCampLevelElement::GetIslandName() const -> std::string {
    NotBuiltYet("NewCampLevelElement::GetIslandName");
    return {};
}

[[gnu::weak]] void NewCampLevelElement::DestroyCurrentModels() {
    NotBuiltYet("NewCampLevelElement::DestroyCurrentModels");
}

[[gnu::weak]] void NewCampLevelElement::EXTERN_OnTriggerTooltip() {
    NotBuiltYet("NewCampLevelElement::EXTERN_OnTriggerTooltip");
}

[[gnu::weak]] void NewCampLevelElement::WhenCreated() {
    NotBuiltYet("NewCampLevelElement::WhenCreated");
    // Creation still reaches the base class; the SetModel fallback, in contrast, leaves the model
    // it gets unused.
    Super::WhenCreated();
}

[[gnu::weak]] void NewCampLevelElement::SetModel(const Model&) {
    NotBuiltYet("NewCampLevelElement::SetModel");
}

} // namespace Vantreel
