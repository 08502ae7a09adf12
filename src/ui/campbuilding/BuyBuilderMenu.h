#pragma once

#include "metagame/shop/ShopItemConfig.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class GameItemConfig;
class LocalizeTextAsset;

/// Offers to hire another builder, in the shop.
class BuyBuilderMenu final : public UIMenu<BuyBuilderMenu> {
    REFLECTED(BuyBuilderMenu, UIMenu<BuyBuilderMenu>);

public:
    UIExtensions::Parts<Image> Image;
    UIExtensions::Labels Text;
    /// The worker item.
    Ref<GameItemConfig> ItemConfig;
    Ref<LocalizeTextAsset> BuyText;
    ShopCategory _CategoryToShow = ShopCategory::None;
    /// Builder products, in order of preference.
    std::vector<Ref<ShopItemConfig>> _ShopItemConfigs;

    void OnHireClicked();

private:
    void OnShowing() override;
};

} // namespace Vantreel
