#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/ShopItem.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
}

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButton;
struct IapPurchaseProductSuccessfulSignal;

/// A shop tile of one offer: its title, price, discount and busy look. Its purchase button buys at once, asks for
/// confirmation, offers gems for missing coins or leads to the gems; it shows what a purchase of its offer brought.
class BaseShopItemListElement : public UIListElement<Shared<ShopItem>> {
    REFLECTED(BaseShopItemListElement, UIListElement<Shared<ShopItem>>);

public:
    /// `None`: nothing to buy now, such as a free offer taken or a card bought.
    ENUM(EType, None = -1, IapProduct, ShopOffer, FreeOffer);

    ActivityStateProperty<ShopItem::EState> State;
    ActivityStateProperty<EType> Type;
    std::vector<Ref<LocalizeTextAssigner>> Title;
    /// Each is shown or not at random.
    std::vector<Ref<Image>> BgDecorations;
    Ref<SceneObject> DiscountGrp;
    /// Takes the percentage as {0}.
    Ref<LocalizeTextAsset> DiscountFormatLoca;
    std::vector<Ref<LocalizeTextAssigner>> DiscountText;
    /// Shows the store's price.
    Ref<UIButton> PurchaseIapBtn;
    /// Lists the prices in the game's currencies.
    Ref<UIButton> PurchaseOfferBtn;
    Ref<RectTransform> BusyIcon;

    void SetItem(const Shared<ShopItem>& item) { SetModel(item); }
    /// Empty without an item.
    std::string ShopItemId() const { return _ShopItem ? _ShopItem->ProductId() : std::string(); }
    const Shared<ShopItem>& Item() const { return _ShopItem; }
    EType ShownType() const { return _ActivityType.State(); }

    void OnPurchaseItem();
    void OnPurchaseMissingResources(int gems);
    void OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void SetModel(const Shared<ShopItem>& item) override;

    void SetType(EType type) { _ActivityType.SetState(type); }

    Shared<ShopItem> _ShopItem;

private:
    void Init();
    void RouteToGems();

    ActivityState<ShopItem::EState> _ActivityState;
    ActivityState<EType> _ActivityType;
    /// Updates left in which the store's price is written again.
    int _WorkaroundCounter = 0;
};

} // namespace Vantreel
