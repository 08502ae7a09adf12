#pragma once

#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;

/// One card that an island offers.
struct GachaItemCardPreviewIslandModel {
    Ref<Engine::Sprite> Sprite{};
    Ref<BaseGameItemConfig> ItemConfig{};
    bool CardCollected = false;
    std::string TooltipTitle{};
    std::string TooltipDesc{};
    /// Its camera places the tooltip.
    Ref<Engine::Canvas> Canvas{};
    bool TooltipBottomLeft = false;

    GachaItemCardPreviewIslandModel() = default;
    /// Loads the config's level-1 icon.
    GachaItemCardPreviewIslandModel(Ref<BaseGameItemConfig> config, bool cardCollected, std::string title,
                                    std::string desc, Ref<Engine::Canvas> canvas, bool forceBottomLeftTooltip);
};

/// A card that an island offers, in the island information panel.
class GachaItemCardPreviewIslandElement final : public UIListElement<GachaItemCardPreviewIslandModel> {
    REFLECTED(GachaItemCardPreviewIslandElement, UIListElement<GachaItemCardPreviewIslandModel>);

public:
    using Model = GachaItemCardPreviewIslandModel;

    static constexpr float tooltipBorderFactor = 0.05f;

    /// Shown while the card is not collected.
    Ref<Image> IconItem;
    Ref<Image> IconItemCollected;
    Ref<Image> RarityImage;

    /// A collected card opens its celebration screen; any other shows the model's tooltip.
    void EXTERN_OnTriggerTooltip();

protected:
    void SetModel(const Model& model) override;

private:
    Model _Model;
};

} // namespace Vantreel
