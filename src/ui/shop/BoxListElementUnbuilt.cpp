#include "ui/shop/BoxListElement.h"

#include "metagame/items/BoxItem.h"

namespace Vantreel {

REFLECT(BoxListElement, type) {}

[[gnu::weak]] void BoxListElement::SetModel(const Model& model) {
    _Model = model;
    NotBuiltYet("BoxListElement::SetModel");
}

[[gnu::weak]] auto BoxListElement::BoxConfigId() const -> GameItemConfigIdentifier {
    return _Model.Box ? _Model.Box->ConfigId : GameItemConfigIdentifier();
}

} // namespace Vantreel
