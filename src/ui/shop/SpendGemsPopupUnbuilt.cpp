/*
 * Registers the popup for reflection and forwards creation and showing to Super; the click method
 * is weak and reports through NotBuiltYet.
 */
#include "ui/shop/SpendGemsPopup.h"

namespace Vantreel {

REFLECT(SpendGemsPopup, type) {}

[[gnu::weak]] void SpendGemsPopup::onAcceptSpendGemsClick() {
    NotBuiltYet("SpendGemsPopup::onAcceptSpendGemsClick");
}

void SpendGemsPopup::WhenCreated() {
    Super::WhenCreated();
}

void SpendGemsPopup::OnShowing(const Data& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
