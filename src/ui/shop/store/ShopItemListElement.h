#pragma once

#include "framework/effects/EffectHandle.h"
#include "ui/shop/store/BaseShopItemListElement.h"

namespace Vantreel {

/// The shop tile of a single reward, such as a pack of gems or a bag of coins: its icon, amount and hot badge.
class ShopItemListElement : public BaseShopItemListElement {
    REFLECTED(ShopItemListElement, BaseShopItemListElement);

public:
    std::vector<Ref<Image>> Icon;
    std::vector<Ref<LocalizeTextAssigner>> Amount;
    Ref<Transform> EffectPivot;
    std::vector<Ref<Image>> IsHotBadge;

    /// Bound to an info button: asks for confirmation of the purchase.
    void EXTERN_OnTriggerPurchaseInformation();
    /// The gem pack's effect of that order, clamped to those there are.
    void PlayEffect(int order);

protected:
    void WhenUpdated() override;
    void WhenDisabled() override;
    void SetModel(const Shared<ShopItem>& item) override;

private:
    EffectHandle _CurrentEffectHandler;
};

/// The shop tile of a daily card offer: the card's rarity and how far its cards go towards the next upgrade.
class ShopItemCardListElement final : public ShopItemListElement {
    REFLECTED(ShopItemCardListElement, ShopItemListElement);

public:
    Ref<LocalizeTextAssigner> _RarityText;
    Ref<Image> _UpgradeBar;
    Ref<LocalizeTextAssigner> _CardRatio;
    Ref<Image> _RarityImage;
    Ref<Image> _RarityImageBG;

    float UpgradeBarFill() const { return _BarFill; }

protected:
    void WhenDisabled() override;
    void SetModel(const Shared<ShopItem>& item) override;

private:
    void ShowCardProgress(const InventoryItem& card);

    float _BarFill = 0;
};

} // namespace Vantreel
