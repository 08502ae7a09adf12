/*
 * Shows one gem pack in an embedded shop tile and closes once that pack is bought. The tile does
 * the selling; the pop-up only listens to the purchase signal from OnShowing until a matching
 * purchase, closing or destruction.
 */
#include "ui/shop/store/BuyGemsPopup.h"

#include "framework/signals/Signal.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "ui/shop/store/BaseShopItemListElement.h"

namespace Vantreel {

REFLECT(BuyGemsPopup, type) {
    type.FIELD(_OfferedItem);
}

void BuyGemsPopup::OnShowing(const Data& data) {
    Super::OnShowing(data);
    // Removing the handler first keeps a second showing without a close in between from
    // registering it twice.
    StopListening();
    Signal<IapPurchaseProductSuccessfulSignal>::Event += {this, &BuyGemsPopup::OnPurchasedSuccessful};
    if (_OfferedItem) {
        _OfferedItem->SetItem(data.OfferedShopItem);
    }
}

void BuyGemsPopup::OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal) {
    const Shared<ShopItem>& offered = _Model.OfferedShopItem;
    if (!offered || !signal.PurchasedProduct || signal.PurchasedProduct->ConfigId() != offered->ConfigId()) {
        return;
    }
    StopListening();
    Close();
}

void BuyGemsPopup::OnClosing() {
    StopListening();
    Super::OnClosing();
}

void BuyGemsPopup::WhenDestroyed() {
    StopListening();
    Super::WhenDestroyed();
}

void BuyGemsPopup::StopListening() {
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &BuyGemsPopup::OnPurchasedSuccessful};
}

} // namespace Vantreel
