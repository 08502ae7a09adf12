#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseShopItemListElement;
class ShopItem;
struct IapPurchaseProductSuccessfulSignal;

/// The gem pack on offer.
struct BuyGemsPopupModel {
    Shared<ShopItem> OfferedShopItem{};
};

/// Offers the one gem pack that best covers a shortage of gems, as a shop element of its own.
class BuyGemsPopup final : public UIMenu<BuyGemsPopup, BuyGemsPopupModel> {
    REFLECTED(BuyGemsPopup, UIMenu<BuyGemsPopup, BuyGemsPopupModel>);

public:
    using Data = BuyGemsPopupModel;

    /// The embedded shop element that shows and sells the pack.
    Ref<BaseShopItemListElement> _OfferedItem;

    /// Closes the pop-up once the offered pack is bought.
    void OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal);

private:
    void WhenDestroyed() override;
    void OnClosing() override;
    void OnShowing(const Data& data) override;
    using UIMenu::OnShowing;

    void StopListening();
};

} // namespace Vantreel
