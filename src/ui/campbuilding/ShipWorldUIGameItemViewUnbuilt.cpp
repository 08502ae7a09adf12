/*
 * Weak fallbacks for ShipWorldUIGameItemView, which a strong definition replaces at link time.
 * SetModel reports its name through NotBuiltYet; the lifecycle hooks do nothing.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/ShipWorldUIGameItemView.h"

namespace Vantreel {

REFLECT(ShipWorldUIGameItemView, type) {}

[[gnu::weak]] void ShipWorldUIGameItemView::SetModel(const Shared<BaseGameItem>&) {
    NotBuiltYet("ShipWorldUIGameItemView::SetModel");
}

[[gnu::weak]] void ShipWorldUIGameItemView::WhenCreated() {}

[[gnu::weak]] void ShipWorldUIGameItemView::WhenUpdated() {}

[[gnu::weak]] void ShipWorldUIGameItemView::WhenDestroyed() {}

} // namespace Vantreel
