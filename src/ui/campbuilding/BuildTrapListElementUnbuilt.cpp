/*
 * Weak definitions of the trap row's virtual methods: when the program also links an ordinary
 * definition of one, the linker takes that instead. Here only WhenCreated passes on to the base
 * class, and SetModel ignores its model and calls NotBuiltYet.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/BuildTrapListElement.h"

namespace Vantreel {

REFLECT(BuildTrapListElement, type) {}

[[gnu::weak]] void BuildTrapListElement::UnloadAssets() {}

[[gnu::weak]] void BuildTrapListElement::OnBeginDrag(PointerEventData&) {}

[[gnu::weak]] void BuildTrapListElement::OnDrag(PointerEventData&) {}

[[gnu::weak]] void BuildTrapListElement::OnEndDrag(PointerEventData&) {}

[[gnu::weak]] void BuildTrapListElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void BuildTrapListElement::WhenStarted() {}

[[gnu::weak]] void BuildTrapListElement::WhenUpdated() {}

[[gnu::weak]] void BuildTrapListElement::SetModel(const Model&) {
    NotBuiltYet("BuildTrapListElement::SetModel");
}

} // namespace Vantreel
