#pragma once

#include "ui/shop/store/BaseShopItemListElement.h"

namespace Vantreel {

class UIList;

/// The shop tile of a bundle: its rewards, description and time left; the premium pass lists what it unlocks instead,
/// with a tooltip on each.
class MultiRewardShopItemListElement final : public BaseShopItemListElement {
    REFLECTED(MultiRewardShopItemListElement, BaseShopItemListElement);

public:
    ENUM(EPremiumType, Default, Premium);

    Ref<SceneObject> TimeLeft;
    std::vector<Ref<LocalizeTextAssigner>> TimeLeftText;
    Ref<SceneObject> Description;
    std::vector<Ref<LocalizeTextAssigner>> DescriptionText;
    /// One reward tile for each reward.
    Ref<UIList> _ShopItemRewardList;
    /// What the size follows for the premium pass.
    Ref<RectTransform> _PremiumListReplacementTransform;
    ActivityStateProperty<EPremiumType> StatePremium;
    Ref<LocalizeTextAsset> _PremiumContentToolTipAllCardsTitle;
    Ref<LocalizeTextAsset> _PremiumContentToolTipAllCardsDesc;
    Ref<LocalizeTextAsset> _PremiumContentToolTipMoreSurvivorsTitle;
    Ref<LocalizeTextAsset> _PremiumContentToolTipMoreSurvivorsDesc;
    Ref<LocalizeTextAsset> _PremiumContentToolTipNoTimersTitle;
    Ref<LocalizeTextAsset> _PremiumContentToolTipNoTimersDesc;
    Ref<LocalizeTextAsset> _PremiumContentToolTipFreeTrapsTitle;
    Ref<LocalizeTextAsset> _PremiumContentToolTipFreeTrapsDesc;

    void SetTimeLeft();
    void EXTERN_OnTriggerPurchaseInformation();
    void EXTERN_OnTriggerInfoAllCards();
    void EXTERN_OnTriggerInfoMoreSurvivors();
    void EXTERN_OnTriggerInfoNoTimers();
    void EXTERN_OnTriggerInfoNoMetal();
    void ShowToolTipForPremiumContent(const std::string& title, const std::string& desc);

    EPremiumType ShownPremiumType() const { return _ActivityStatePremium.State(); }

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void SetModel(const Shared<ShopItem>& item) override;

private:
    void InitPremium();

    ActivityState<EPremiumType> _ActivityStatePremium;
};

} // namespace Vantreel
