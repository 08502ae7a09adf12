#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;
enum class PlaceCampItemError : std::int32_t;
enum class PurchaseItemError : std::int32_t;
template <class Code>
struct TryPricedResult;
struct TryUpgradeResult;

} // namespace Vantreel

/// The offers of the spend-gems pop-up that the shop makes when an operation on an item lacks resources or waits for a
/// running upgrade.
namespace Vantreel::UIGameUtils {

/// Goes ahead with an operation, paying that many gems for what is missing.
using SpendCallback = Callback<void(int gems)>;

// These react to a `CheckIfCan...` test: they go ahead at once with 0 gems, offer to make up for what is missing in the
// spend-gems pop-up, or do nothing.
void HandlePurchaseResults(const TryPricedResult<PurchaseItemError>& purchaseResult, const BaseGameItem& item,
                           const SpendCallback& purchaseCallback);
void HandleUpgradeResults(const TryUpgradeResult& tryUpgradeResult, const BaseGameItem& item,
                          const SpendCallback& startUpgradeCallback);
void HandlePlacingResults(const TryPricedResult<PlaceCampItemError>& placeResult, const BaseGameItem& item,
                          const SpendCallback& startUpgradeCallback);

} // namespace Vantreel::UIGameUtils
