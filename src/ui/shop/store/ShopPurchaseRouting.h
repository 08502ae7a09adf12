#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class PurchaseCost;
class ShopItem;

/// Where a purchase goes when the player cannot pay for it: gems for missing coins, or the shop's in-app products.
namespace ShopPurchaseRouting {

/// Offers the missing coins for gems when coins are all that is missing, and says whether it did. `accept` gets the
/// gems that the player agreed to pay.
bool OfferGemsForMissingCoins(const PurchaseCost& price, Callback<void(int)> accept);

/// The in-app product of the currency of the item's first price, or none when it has no price.
std::string CurrencyProductFor(const ShopItem& item);

/// Switches the shown shop to its in-app products at that product; nothing while the shop is hidden.
void ShowInAppProducts(const std::string& productId);

} // namespace ShopPurchaseRouting
} // namespace Vantreel
