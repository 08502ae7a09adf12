/*
 * Fills in the model of a gacha card preview and registers the element's tooltip handler with its
 * reflected type. The element's own two methods are weak definitions that pass their names to
 * NotBuiltYet.
 */
#include "ui/shop/GachaItemCardPreviewIslandElement.h"

#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(GachaItemCardPreviewIslandElement, type) {
    type.HANDLER(EXTERN_OnTriggerTooltip);
}

// The config may be null: it is tested before its icon is asked for, and Sprite is then null too.
// Title and desc arrive by value and are moved on, which saves a second copy.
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

[[gnu::weak]] void GachaItemCardPreviewIslandElement::SetModel(const Model&) {
    NotBuiltYet("GachaItemCardPreviewIslandElement::SetModel");
}

[[gnu::weak]] void GachaItemCardPreviewIslandElement::EXTERN_OnTriggerTooltip() {
    NotBuiltYet("GachaItemCardPreviewIslandElement::EXTERN_OnTriggerTooltip");
}

} // namespace Vantreel
