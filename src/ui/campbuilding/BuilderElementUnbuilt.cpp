/*
 * Weak definitions of the builder slot's lifecycle methods, used unless ordinary ones are linked.
 * SetModel ignores the item.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/BuilderElement.h"

namespace Vantreel {

REFLECT(BuilderElement, type) {}

[[gnu::weak]] void BuilderElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void BuilderElement::WhenStarted() {}

[[gnu::weak]] void BuilderElement::SetModel(const Shared<InventoryItem>&) {
    NotBuiltYet("BuilderElement::SetModel");
}

} // namespace Vantreel
