#pragma once

#include "metagame/items/GameItemReward.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class ShopItem;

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

/// Offers to pay in gems for missing resources or for a running upgrade.
class SpendGemsPopup final : public UIMenu<SpendGemsPopup, SpendGemsData> {
    REFLECTED(SpendGemsPopup, UIMenu<SpendGemsPopup, SpendGemsData>);

public:
    using Data = SpendGemsData;
    using EBlockType = Data::EBlockType;

    /// What is, or was last, on offer.
    const Data& Offer() const { return _Model; }
};

} // namespace Vantreel
