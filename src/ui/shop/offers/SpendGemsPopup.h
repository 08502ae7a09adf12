#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;
class ShopItem;
class UIButton;
class UIList;

/// What stands in the way of an operation, and what it costs in gems to go ahead.
struct SpendGemsData {
    ENUM(EBlockType, NeedQuickFinish, NeedResources, NeedQuickFinishAndResources);

    EBlockType BlockType = EBlockType::NeedQuickFinish;
    std::string AlreadyUpgradingItemName{};
    std::string BlockedItemName{};
    std::vector<GameItemReward> MissingResources{};
    PurchaseCost GemCosts{};
    /// Both get the amount of gems.
    Callback<void(int)> OnAcceptSpendGems{};
    Callback<void(int, const Shared<ShopItem>&)> OnAcceptSpendGemsFor{};
    Shared<ShopItem> ItemToPurchase{};
};

/// Offers to pay in gems for missing resources or for a running upgrade; without enough gems it leads to the shop's
/// in-app products.
class SpendGemsPopup final : public UIMenu<SpendGemsPopup, SpendGemsData> {
    REFLECTED(SpendGemsPopup, UIMenu<SpendGemsPopup, SpendGemsData>);

public:
    using Data = SpendGemsData;
    using EBlockType = Data::EBlockType;

    ActivityStateProperty<EBlockType> BlockType;
    /// Each takes the two item names as {0} and {1}.
    std::vector<Ref<LocalizeTextAssigner>> Desc;
    Ref<UIButton> SpendGemsBtn;
    /// The missing resources.
    Ref<UIList> BoughtResources;

    /// The pay button: each action runs at most once per showing.
    void onAcceptSpendGemsClick();

    /// What is, or was last, on offer.
    const Data& Offer() const { return _Model; }

private:
    void WhenCreated() override;
    void OnShowing(const Data& data) override;
    using UIMenu::OnShowing;

    ActivityState<EBlockType> _BlockType;
    Data _Data;
};

} // namespace Vantreel
