/*
 * Fills one island card from its model and answers the tap on it. SetModel keeps a copy of the
 * model and sets up the icons and the rarity frame. The tooltip handler later reads that copy to
 * choose between the celebration screen and the plain tooltip.
 */
#include "ui/shop/cards/GachaItemCardPreviewIslandElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/shop/cards/GachaCardTooltip.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"

namespace Vantreel {

REFLECT(GachaItemCardPreviewIslandElement, type) {
    type.FIELD(IconItem).FIELD(IconItemCollected).FIELD(RarityImage).HANDLER(EXTERN_OnTriggerTooltip);
}

// A null config is allowed: the sprite is then null as well, and the card still carries its title
// and description.
GachaItemCardPreviewIslandModel::GachaItemCardPreviewIslandModel(Ref<BaseGameItemConfig> config, bool cardCollected,
                                                                 std::string title, std::string desc,
                                                                 Ref<Engine::Canvas> canvas,
                                                                 bool forceBottomLeftTooltip)
    : Sprite(config ? config->GetIconOrDefault() : nullptr),
      ItemConfig(config),
      CardCollected(cardCollected),
      TooltipTitle(std::move(title)),
      TooltipDesc(std::move(desc)),
      Canvas(canvas),
      TooltipBottomLeft(forceBottomLeftTooltip) {}

void GachaItemCardPreviewIslandElement::SetModel(const Model& model) {
    _Model = model;
    for (const Ref<Image>& icon : {IconItem, IconItemCollected}) {
        if (icon) {
            icon->SetSprite(model.Sprite);
        }
    }
    // Both images carry the same sprite, and the collected flag turns one on and the other off, so
    // the two never show together.
    if (IconItem) {
        IconItem->GetSceneObject().SetActive(!model.CardCollected);
    }
    if (IconItemCollected) {
        IconItemCollected->GetSceneObject().SetActive(model.CardCollected);
    }
    if (RarityImage) {
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        RarityImage->SetColor(ui.GetRarityColor(model.ItemConfig));
        RarityImage->GetSceneObject().SetActive(ui.RarityBorderVisible(model.ItemConfig));
    }
}

void GachaItemCardPreviewIslandElement::EXTERN_OnTriggerTooltip() {
    // The inventory is searched only for a collected card with a config. A collected card whose
    // item is not found there falls through to the tooltip, like an uncollected one.
    const Shared<InventoryItem> item = _Model.CardCollected && _Model.ItemConfig
                                           ? PlayerProfile::Client().FindInventoryItem(_Model.ItemConfig->ConfigId)
                                           : nullptr;
    if (item) {
        GachaItemCelebrateScreen::Show(GachaItemScreenModel(item));
        if (const Ref<GachaItemCelebrateScreen> screen = GachaItemCelebrateScreen::Instance()) {
            screen->ForceDefaultOpenSound();
        }
        return;
    }
    // The icon's height goes along with the tooltip request, or 0 when there is no icon or no rect
    // to measure.
    const Ref<RectTransform> rect = IconItem ? IconItem->GetComponent<RectTransform>() : nullptr;
    GachaCardTooltip::Show(_Model.Canvas, *this, rect ? rect->GetRect().height : 0.0f, _Model.TooltipTitle,
                           _Model.TooltipDesc, _Model.TooltipBottomLeft);
}

} // namespace Vantreel
