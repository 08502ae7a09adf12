#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The design data of one offer of the shop.
class ShopItemConfig : public DataAsset {
    REFLECTED(ShopItemConfig, DataAsset);
    JSON_RECORD(ShopItemConfig);

public:
    std::string GUID;
    /// The key in the catalogue.
    std::string ProductId;

    bool IsValid() const;
};

} // namespace Vantreel
