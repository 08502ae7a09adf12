#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class ZombieConfig;

/// One chip: a kind of zombie, a mutation, a damage type or a crate.
struct HordeItemModel {
    /// Of the screen that shows the chip; its tooltip opens there.
    Ref<Engine::Canvas> Canvas{};
    Ref<Engine::Sprite> Sprite{};
    int Amount = 0;
    bool ShouldGlow = false;
    Color OverlayColor = Color::Clear;
    /// Also the chip's own title.
    std::string ToolTipTitle{};
    std::string ToolTipDescription{};
    Ref<ZombieConfig> RelatedZombieConfig{};
    /// A zombie whose asset name holds "Boss".
    bool ShouldHighlight = false;

    HordeItemModel() = default;
    /// Without an overlay colour.
    HordeItemModel(Ref<Engine::Canvas> canvas, Ref<Engine::Sprite> sprite, int amount, std::string toolTipTitle,
                   std::string toolTipDescription, Ref<ZombieConfig> relatedConfig, bool shouldGlow);
    HordeItemModel(Ref<Engine::Canvas> canvas, Ref<Engine::Sprite> sprite, int amount, std::string toolTipTitle,
                   std::string toolTipDescription, Color overlayColor, Ref<ZombieConfig> relatedConfig,
                   bool shouldGlow);

    void ShouldNotGlow() { ShouldGlow = false; }

    bool operator==(const HordeItemModel&) const = default;
};

/// Shows one chip in a list, with a tooltip on tap and a glow that marks a zombie as new until any of its chips has
/// been tapped.
class HordeItemElement final : public UIListElement<HordeItemModel> {
    REFLECTED(HordeItemElement, UIListElement<HordeItemModel>);

public:
    using Model = HordeItemModel;

    /// Ends the glow of every chip of one kind of zombie.
    struct RemoveGlowEvent {
        explicit RemoveGlowEvent(Ref<Vantreel::ZombieConfig> zombieConfig) : _ZombieConfig(zombieConfig) {}

        Ref<Vantreel::ZombieConfig> ZombieConfig() const { return _ZombieConfig; }

    private:
        Ref<Vantreel::ZombieConfig> _ZombieConfig;
    };

    Ref<Engine::Image> Image;
    Ref<Engine::Image> OverlayImage;
    Ref<SceneObject> BossHighlight;
    Ref<LocalizeTextAssigner> AmountText;
    Ref<LocalizeTextAssigner> MutationTitle;

    const Model& GetModel() const { return _Model; }
    bool IsGlowing() const { return _GlowHandle.IsValid(); }

    void EXTERN_OnTriggerTooltip();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenUpdated() override;
    void SetModel(const Model& model) override;

private:
    void StopGlow();
    bool StartGlow();
    void UpdateGlow();
    void UpdateGlowPosition();
    void OnRemoveGlowEvent(const RemoveGlowEvent& event);

    WeakAssetReference _GlowEffect;
    Ref<Transform> _GlowEffectAttachment;
    Model _Model;
    EffectHandle _GlowHandle;
};

} // namespace Vantreel
