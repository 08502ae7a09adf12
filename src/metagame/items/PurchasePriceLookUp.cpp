#include "metagame/items/PurchasePriceLookUp.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {
namespace {

constexpr std::string_view OfferDirectory = "Assets/GameDesign/ShopItems/";

} // namespace

REFLECT(PurchasePriceLookUp, type) {
    type.FIELD(ShopItemConfig).FIELD(PriceInUSD);
}

JSON_MEMBERS(PurchasePriceLookUp, json) {
    json.MEMBER(PriceInUSD, "price");
    json.WriteOnly("shopItemConfigId", &PurchasePriceLookUp::ItemConfigId);
}

std::string PurchasePriceLookUp::ItemConfigId() const {
    return ShopItemConfig ? ShopItemConfig->GUID : std::string();
}

void PurchasePriceLookUp::SetItemConfigId(const std::string& guid) {
    ShopItemConfig = nullptr;
    for (const auto& file : ContentManager::FindAssets(OfferDirectory, "", "asset", ESearchOption::AllDirectories)) {
        const auto offer = ContentManager::Load<DataAsset>(file).As<Vantreel::ShopItemConfig>();
        if (offer && offer->IsValid() && Strings::EqualsIgnoreCase(offer->GUID, guid)) {
            ShopItemConfig = offer;
            return;
        }
    }
}

} // namespace Vantreel
