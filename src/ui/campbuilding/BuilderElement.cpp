/*
 * Shows how many builders are free out of all, and leads to the shop when more can be bought.
 * SetModel takes the worker item, counts the free workers in the profile and sets the busy look,
 * the text and the plus button. A click on that button looks for a purchasable product again and
 * opens the shop on it. FindPurchasableProduct and OpenShopOn are static and keep no state, so the
 * hiring menu uses them as well.
 */
#include "ui/campbuilding/BuilderElement.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(BuilderElement, type) {
    type.FIELD(BuilderBusyState)
        .FIELD(PlusButtonGroup)
        .FIELD(PlusButton)
        .FIELD(Icon)
        .FIELD(Text)
        .FIELD(Background)
        .FIELD(_CategoryToShow)
        .FIELD(_ShopItemConfigs)
        .HANDLER(OnPlusButtonClick)
        .HANDLER(EXTERN_OnShowTooltip);
}

std::optional<std::string> BuilderElement::FindPurchasableProduct(const std::vector<Ref<ShopItemConfig>>& products) {
    // IsInstantiated is checked before Instance() is used; until the controller exists, nothing
    // counts as purchasable.
    if (products.empty() || !IapController::IsInstantiated()) {
        return std::nullopt;
    }
    for (const Ref<ShopItemConfig>& product : products) {
        if (!product) {
            continue;
        }
        const Shared<ShopItem> item = IapController::Instance().GetShopItem(product->ProductId);
        // The first match ends the search, so a later product is offered only when those before it
        // cannot be bought.
        if (item && item->IsPurchasableFor(PlayerProfile::Client())) {
            return product->ProductId;
        }
    }
    return std::nullopt;
}

void BuilderElement::OpenShopOn(ShopCategory category, const std::string& productId) {
    const ShopUiModel model(category, productId, nullptr);
    const Ref<ShopUi> shop = ShopUi::Instance();
    // A shop that is already open only changes its tab; otherwise it is shown with the same model.
    if (shop && shop->IsActiveAndEnabled() && shop->ShowingOrShown()) {
        shop->ChangeTab(model, /*forceChange=*/true);
    } else {
        ShopUi::Show(model);
    }
}

void BuilderElement::WhenCreated() {
    Super::WhenCreated();
    _BuilderBusyState = ActivityState<BuilderBusy>(BuilderBusyState);
}

void BuilderElement::WhenStarted() {
    if (PlusButton) {
        PlusButton->OnClick += Callback<void()>(this, &BuilderElement::OnPlusButtonClick);
    }
}

void BuilderElement::SetModel(const Shared<InventoryItem>& item) {
    _Item = item;
    // Without an item the element keeps its previous look, though _Item is already cleared.
    if (!item) {
        return;
    }
    const Ref<GS_IslandMenu> islandMenu = GS_IslandMenu::Instance();
    // Different workers are counted depending on the place: box opening while the island menu is
    // active, upgrade jobs elsewhere.
    const EWorkerType type =
        islandMenu && islandMenu->IsActiveAndEnabled() ? EWorkerType::BoxOpening : EWorkerType::UpgradeJob;
    const int free = PlayerProfile::Client().GetAvailableWorkerCountFor(type);
    _BuilderBusyState.SetState(free < 1 ? BuilderBusy::BuilderAllBusy : BuilderBusy::BuilderAvailable);
    UIExtensions::SetSprite(Icon, item->Icon());
    // The item's level serves as the total number of builders. One free at level 3 reads "1/3" and
    // shows as available; none free reads "0/3" and shows as all busy.
    UIExtensions::SetText(Text, Format("{0}/{1}", free, item->Level));
    if (PlusButtonGroup) {
        // The plus button is hidden when none of the configured products can be bought.
        PlusButtonGroup->SetActive(GetPurchasabelShopItem().has_value());
    }
}

std::optional<std::string> BuilderElement::GetPurchasabelShopItem() const {
    return FindPurchasableProduct(_ShopItemConfigs);
}

void BuilderElement::OnPlusButtonClick() {
    // When a targeted offer is triggered, it takes the place of the shop.
    if (TargetedOfferSystem::Trigger(ETriggerType::BuyBuilderOpened)) {
        return;
    }
    // Looked up afresh, because what the player may buy can have changed since SetModel showed the
    // button.
    const std::optional<std::string> product = GetPurchasabelShopItem();
    if (!ShopUi::Instance() || !product) {
        return;
    }
    OpenShopOn(_CategoryToShow, *product);
}

void BuilderElement::EXTERN_OnShowTooltip() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<GameItemConfig> worker = MetaGameGlobalConfig::Instance()->WorkerConfig;
    if (!canvas || !worker) {
        return;
    }
    // An overlay canvas has no camera: its positions are screen points already.
    const Vector3 position = GetTransform().Position();
    const Ref<Camera> camera = canvas->WorldCamera();
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = worker->GetName(1),
                          .Desc = worker->GetDesc(1),
                          .Position = camera ? camera->WorldToScreenPoint(position) : position,
                          .BGHandler = true,
                          .RefObject = &GetSceneObject(),
                          .CloseOnRelease = true});
}

} // namespace Vantreel
