#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/ShopItemConfig.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

class InventoryItem;
class UIButton;

/// The builder slot of the resource bar: free builders against all, a plus button that opens the shop on a builder
/// product, and a tooltip.
class BuilderElement final : public UIListElement<Shared<InventoryItem>> {
    REFLECTED(BuilderElement, UIListElement<Shared<InventoryItem>>);

public:
    ENUM(BuilderBusy, BuilderAvailable, BuilderAllBusy);

    ActivityStateProperty<BuilderBusy> BuilderBusyState;
    Ref<SceneObject> PlusButtonGroup;
    Ref<UIButton> PlusButton;
    UIExtensions::Parts<Image> Icon;
    /// "{0}/{1}".
    UIExtensions::Labels Text;
    Ref<Image> Background;
    ShopCategory _CategoryToShow = ShopCategory::None;
    /// Builder products, in order of preference.
    std::vector<Ref<ShopItemConfig>> _ShopItemConfigs;

    BuilderBusy ShownState() const { return _BuilderBusyState.State(); }
    /// The product id of the first that the player may buy.
    std::optional<std::string> GetPurchasabelShopItem() const;
    void OnPlusButtonClick();
    void EXTERN_OnShowTooltip();

    /// The first of these products that the player may buy.
    static std::optional<std::string> FindPurchasableProduct(const std::vector<Ref<ShopItemConfig>>& products);
    /// Switches the shown shop to the product's tab, or shows the shop there.
    static void OpenShopOn(ShopCategory category, const std::string& productId);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void SetModel(const Shared<InventoryItem>& item) override;

    ActivityState<BuilderBusy> _BuilderBusyState;
    Shared<InventoryItem> _Item;
};

} // namespace Vantreel
