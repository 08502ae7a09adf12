#pragma once

#include "metagame/shop/ETriggerType.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class ShopItem;

/// A special offer, and the moment that brought it up.
struct TargetedOfferPopUpModel {
    Shared<ShopItem> Offer;
    /// Runs when the pop-up has closed.
    Callback<void()> OnDone;
    ETriggerType TriggerType = ETriggerType::None;
};

/// The banner of a special offer.
class TargetedOfferPopUp : public UIMenu<TargetedOfferPopUp, TargetedOfferPopUpModel> {
    REFLECTED(TargetedOfferPopUp, UIMenu<TargetedOfferPopUp, TargetedOfferPopUpModel>);

public:
    using Model = TargetedOfferPopUpModel;

private:
    void OnShowing(const Model& model) override;
};

} // namespace Vantreel
