/*
 * Supplies weak fallbacks for the UIGameUtils functions, each of which reports its own name
 * through NotBuiltYet. When an ordinary definition with the same signature is linked in, the
 * linker uses that one instead of the weak one. A signature changed in only one place no longer
 * matches, and the fallback then stays a separate overload.
 */
#include "metagame/items/GameItemReward.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

// The parameters are unnamed because nothing reads them; the callback is not called here either.
[[gnu::weak]] void UIGameUtils::HandlePurchaseResults(const TryPricedResult<PurchaseItemError>&, const BaseGameItem&,
                                                      const SpendCallback&) {
    NotBuiltYet("UIGameUtils::HandlePurchaseResults");
}

[[gnu::weak]] void UIGameUtils::HandleUpgradeResults(const TryUpgradeResult&, const BaseGameItem&,
                                                     const SpendCallback&) {
    NotBuiltYet("UIGameUtils::HandleUpgradeResults");
}

[[gnu::weak]] void UIGameUtils::HandlePlacingResults(const TryPricedResult<PlaceCampItemError>&, const BaseGameItem&,
                                                     const SpendCallback&) {
    NotBuiltYet("UIGameUtils::HandlePlacingResults");
}

[[gnu::weak]] auto UIGameUtils::ConvertSpendableCostToRewardList(const PurchaseCost&) -> std::vector<GameItemReward> {
    // Should NotBuiltYet return, the caller gets an empty list.
    NotBuiltYet("UIGameUtils::ConvertSpendableCostToRewardList");
    return {};
}

[[gnu::weak]] auto UIGameUtils::ConvertRewardListToSpendableCost(const std::vector<GameItemReward>&) -> PurchaseCost {
    NotBuiltYet("UIGameUtils::ConvertRewardListToSpendableCost");
    return {};
}

[[gnu::weak]] auto UIGameUtils::ConvertRewardToSpendableCost(PurchaseCost&, const GameItemReward&) -> PurchaseCost& {
    NotBuiltYet("UIGameUtils::ConvertRewardToSpendableCost");
    // A reference cannot be empty, and handing back the caller's object untouched would pass for a
    // finished conversion, so this throws.
    throw InvalidOperationError("UIGameUtils::ConvertRewardToSpendableCost has nothing to give yet");
}

[[gnu::weak]] void UIGameUtils::AddOrSkipDamageType(const Shared<BaseGameItem>&, std::vector<HordeItemModel>&,
                                                    Ref<Canvas>, bool) {
    NotBuiltYet("UIGameUtils::AddOrSkipDamageType");
}

[[gnu::weak]] void UIGameUtils::AddOrSkipDamageType(const GameItemConfigIdentifier&, std::vector<HordeItemModel>&,
                                                    Ref<Canvas>, bool) {
    NotBuiltYet("UIGameUtils::AddOrSkipDamageType");
}

} // namespace Vantreel
