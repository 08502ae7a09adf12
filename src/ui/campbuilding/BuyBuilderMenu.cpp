/*
 * Shows the worker's icon and the hiring text, and sends the player to the shop when they agree.
 * It shares the product search and the opening of the shop with BuilderElement, so both pick the
 * same product from equal lists.
 */
#include "ui/campbuilding/BuyBuilderMenu.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/campbuilding/BuilderElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(BuyBuilderMenu, type) {
    type.FIELD(Image)
        .FIELD(Text)
        .FIELD(ItemConfig)
        .FIELD(BuyText)
        .FIELD(_CategoryToShow)
        .FIELD(_ShopItemConfigs)
        .HANDLER(OnHireClicked);
}

void BuyBuilderMenu::OnShowing() {
    Super::OnShowing();
    UIExtensions::SetText(Text, BuyText);
    // Templates cannot name the design data, which comes later; the global configuration names the worker then.
    const Ref<GameItemConfig> config = ItemConfig ? ItemConfig : MetaGameGlobalConfig::Instance()->WorkerConfig;
    // The text is already set by now; without a worker configuration only the icon is left as it
    // was.
    if (!config) {
        return;
    }
    if (const Shared<InventoryItem> worker =
            PlayerProfile::Client().GetInventoryItem(BaseGameItemConfig::IdOf(config))) {
        UIExtensions::SetSprite(Image, worker->Icon());
    }
}

void BuyBuilderMenu::OnHireClicked() {
    if (!ShopUi::Instance()) {
        return;
    }
    if (const std::optional<std::string> product = BuilderElement::FindPurchasableProduct(_ShopItemConfigs)) {
        BuilderElement::OpenShopOn(_CategoryToShow, *product);
    }
    // The menu closes even if no product could be bought, but stays open when there is no shop.
    Close();
}

} // namespace Vantreel
