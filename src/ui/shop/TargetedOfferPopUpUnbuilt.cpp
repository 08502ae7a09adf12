/*
 * Registers the offer pop-up and forwards its lifecycle methods to Super, leaving only
 * OnPurchaseOffer weak.
 */
#include "ui/shop/TargetedOfferPopUp.h"

namespace Vantreel {

REFLECT(TargetedOfferPopUp, type) {}

[[gnu::weak]] void TargetedOfferPopUp::OnPurchaseOffer() {
    NotBuiltYet("TargetedOfferPopUp::OnPurchaseOffer");
}

void TargetedOfferPopUp::WhenCreated() {
    Super::WhenCreated();
}

void TargetedOfferPopUp::WhenDestroyed() {
    Super::WhenDestroyed();
}

void TargetedOfferPopUp::WhenUpdated() {
    Super::WhenUpdated();
}

void TargetedOfferPopUp::OnClosing() {
    Super::OnClosing();
}

void TargetedOfferPopUp::OnHidden() {
    Super::OnHidden();
}

// OnDone is not called here or in OnHidden; the model just travels on to the base.
void TargetedOfferPopUp::OnShowing(const Model& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
