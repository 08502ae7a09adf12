#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ShopItem;

/// What the premium pass changes.
class PremiumPassConfig final : public DataAsset {
    REFLECTED(PremiumPassConfig, DataAsset);

public:
    static Ref<PremiumPassConfig> Instance();

    bool IsPremiumPassShopItem(const ShopItem& shopItem) const;
};

} // namespace Vantreel
