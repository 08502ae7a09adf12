/*
 * Stores the slot's model and answers for the box in it. The weak definitions give way at link
 * time to ordinary ones of the same methods, while the three lifecycle methods are ordinary
 * themselves and just call the base.
 */
#include "ui/shop/BoxListElement.h"

#include "metagame/items/BoxItem.h"

namespace Vantreel {

REFLECT(BoxListElement, type) {}

[[gnu::weak]] void BoxListElement::BoxClicked() {
    NotBuiltYet("BoxListElement::BoxClicked");
}

[[gnu::weak]] auto BoxListElement::BoxConfigId() const -> GameItemConfigIdentifier {
    return _Model.Box ? _Model.Box->ConfigId : GameItemConfigIdentifier();
}

[[gnu::weak]] void BoxListElement::ShowBoxFromSession() {
    NotBuiltYet("BoxListElement::ShowBoxFromSession");
}

void BoxListElement::WhenCreated() {
    Super::WhenCreated();
}

void BoxListElement::WhenDisabled() {
    Super::WhenDisabled();
}

void BoxListElement::WhenUpdated() {
    Super::WhenUpdated();
}

[[gnu::weak]] void BoxListElement::SetModel(const Model& model) {
    // Stored first, so BoxConfigId already answers for the new model during the call below.
    _Model = model;
    NotBuiltYet("BoxListElement::SetModel");
}

} // namespace Vantreel
