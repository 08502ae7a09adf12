#pragma once

#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Material;
class RawImage;
} // namespace Engine

namespace Vantreel {

class CampLevelProgressUI;
class IslandConfig;
class UIList;

/// One island as a page of the camp level screen.
struct NewCampLevelElementModel {
    Ref<Vantreel::IslandConfig> IslandConfig{};
    Ref<Engine::Canvas> Canvas{};
    /// From 0, in the archipelago's order.
    int IslandIndex = 0;

    NewCampLevelElementModel() = default;
    NewCampLevelElementModel(int islandIndex, Ref<Vantreel::IslandConfig> config, Ref<Engine::Canvas> canvas)
        : IslandConfig(config), Canvas(canvas), IslandIndex(islandIndex) {}
};

/// A page of the camp level screen: the island's finish reward as a model, its items still to find and its
/// camp-level bar.
class NewCampLevelElement final : public UIListElement<NewCampLevelElementModel> {
    REFLECTED(NewCampLevelElement, UIListElement<NewCampLevelElementModel>);

public:
    using Model = NewCampLevelElementModel;

    /// Of the screen's width and height, kept clear of the tooltip.
    static constexpr float tooltipBorderFactor = 0.05f;

    Ref<UIList> RewardList;
    Ref<Material> RawImageMaterialDefault;
    Ref<RawImage> R2TRawImage;

    const Model& GetModel() const { return _Model; }
    std::string GetIslandName() const;
    void DestroyCurrentModels();

    void EXTERN_OnTriggerTooltip();

protected:
    void WhenCreated() override;
    void SetModel(const Model& model) override;

private:
    void SpawnItemModel();

    Ref<CampLevelProgressUI> _ProgressUI;
    Shared<MenuCharacter::LoadArgs> _DeafultLoadingArgs;
    Model _Model;
    bool _WasScaleGemFixApplied = false;
};

} // namespace Vantreel
