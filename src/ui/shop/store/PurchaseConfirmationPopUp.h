#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIMenu.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

class LocalizeTextAssigner;
class UIButton;
class UIList;
struct GameItemReward;

/// The offer to confirm, and who hears that it was bought.
struct PurchaseConfirmationModel {
    Shared<ShopItem> ItemToPurchase{};
    ShopUi::PurchaseSuccessCallback OnSuccess{};

    PurchaseConfirmationModel() = default;
    PurchaseConfirmationModel(Shared<ShopItem> item, ShopUi::PurchaseSuccessCallback onSuccess)
        : ItemToPurchase(std::move(item)), OnSuccess(std::move(onSuccess)) {}
};

/// What a box can hold or its price: the player confirms one shop purchase before it is sent.
ENUM(PurchaseConfirmationPopUpState, Default_Offer, Default_IapProduct, GachaBox, Purchased);

/// Asks the player to confirm one purchase of the shop, and shows a lone box's possible contents. Confirming buys
/// through the shop, or leads to gems when something is missing.
class PurchaseConfirmationPopUp final : public UIMenu<PurchaseConfirmationPopUp, PurchaseConfirmationModel> {
    REFLECTED(PurchaseConfirmationPopUp, UIMenu<PurchaseConfirmationPopUp, PurchaseConfirmationModel>);

public:
    using Model = PurchaseConfirmationModel;
    ENUM(EBundleType, Premium, SoftCurrency, Free);

    Ref<UIButton> _PurchaseIapButton;
    Ref<UIButton> _PurchaseOfferButton;
    Ref<LocalizeTextAssigner> _Description;
    /// Takes the box's number of cards as {0}.
    Ref<LocalizeTextAssigner> CardsText;
    /// One row a rarity.
    Ref<UIList> Contents;
    Ref<UIList> ResourceContents;
    ActivityStateProperty<PurchaseConfirmationPopUpState> State;
    ActivityStateProperty<EBundleType> BundleType;

    void OnOKClicked();
    void OnPurchaseMissingResources(int gems);
    void SetupConfirmation(const Shared<ShopItem>& item);
    void SetBoxContentData(const GameItemReward& boxReward);

    PurchaseConfirmationPopUpState ShownState() const { return _State.State(); }
    EBundleType ShownBundleType() const { return _BundleType.State(); }

private:
    void WhenCreated() override;
    void SetModel(const Model& model) override;
    void OnShowing(const Model& model) override;
    using UIMenu::OnShowing;

    ActivityState<PurchaseConfirmationPopUpState> _State;
    ActivityState<EBundleType> _BundleType;
};

} // namespace Vantreel
