#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/ShipWorldUIGameItemView.h"

namespace Vantreel {

REFLECT(ShipWorldUIGameItemView, type) {}

[[gnu::weak]] void ShipWorldUIGameItemView::SetModel(const Shared<BaseGameItem>&) {
    NotBuiltYet("ShipWorldUIGameItemView::SetModel");
}

} // namespace Vantreel
