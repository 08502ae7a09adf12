#include "ui/shop/TargetedOfferPopUp.h"

namespace Vantreel {

REFLECT(TargetedOfferPopUp, type) {}

[[gnu::weak]] void TargetedOfferPopUp::OnShowing(const Model&) {
    NotBuiltYet("TargetedOfferPopUp::OnShowing");
}

} // namespace Vantreel
