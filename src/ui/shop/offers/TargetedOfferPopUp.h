#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/ETriggerType.h"
#include "metagame/shop/TargetConfig.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class ShopItem;
class UIButton;
class UIList;
struct IapPurchaseProductErrorSignal;
struct IapPurchaseProductSuccessfulSignal;

/// A special offer, and the moment that brought it up.
struct TargetedOfferPopUpModel {
    Shared<ShopItem> Offer;
    /// Runs when the pop-up has closed.
    Callback<void()> OnDone;
    ETriggerType TriggerType = ETriggerType::None;
};

/// The banner of one special offer, with up to four of its items, its price and, for a time-limited offer, a live
/// countdown. Closing reports the player's decision.
class TargetedOfferPopUp : public UIMenu<TargetedOfferPopUp, TargetedOfferPopUpModel> {
    REFLECTED(TargetedOfferPopUp, UIMenu<TargetedOfferPopUp, TargetedOfferPopUpModel>);

public:
    using Model = TargetedOfferPopUpModel;

    ENUM(EType, SpecialOffer, TimeLimited);
    ENUM(EDisupterType, Discount, BuyNow);

    /// At most this many offered items are listed.
    static constexpr int MaxOfferItems = 4;

    ActivityStateProperty<EType> Type;
    ActivityStateProperty<TargetConfig::ELayoutType> LayoutType;
    ActivityStateProperty<EDisupterType> DisupterType;
    std::vector<Ref<Image>> BgImage;
    std::vector<Ref<TextLabel>> _Title;
    std::vector<Ref<TextLabel>> _Description;
    std::vector<Ref<UIButton>> _PurchaseOfferBtn;
    std::vector<Ref<SceneObject>> _TimeLimitedGrp;
    std::vector<Ref<UIList>> _OfferItemList;
    std::vector<Ref<LocalizeTextAssigner>> TimeLimitedText;
    std::vector<Ref<LocalizeTextAssigner>> OfferSavings;
    std::vector<Ref<LocalizeTextAssigner>> ContentText;

    const Shared<ShopItem>& _TargetedOffer() const { return _Model.Offer; }

    /// The purchase buttons.
    void OnPurchaseOffer();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnShown() override;
    void OnClosing() override;
    void OnHidden() override;
    void OnShowing(const Model& model) override;
    using UIMenu::OnShowing;

    void OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal);
    void OnPurchaseError(const IapPurchaseProductErrorSignal& signal);
    void StopListening();
    void SetTimeLeft();
    /// The offer is there and can be shown.
    bool HasValidOffer() const;

    ActivityState<EType> _ActivityType;
    ActivityState<TargetConfig::ELayoutType> _ActivityLayoutType;
    ActivityState<EDisupterType> _ActivityDisupterType;
    Callback<void()> OnDoneCallback;
    bool _IsPurchased = false;
    /// This showing loaded the offer's banner.
    bool _HasLoadedBanner = false;
    /// This showing has an offer of its own.
    bool _HasValidShowing = false;
    bool _ClosesWhenShown = false;
};

} // namespace Vantreel
