#pragma once

#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Sprite;
} // namespace Engine

namespace Vantreel {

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

    bool operator==(const HordeItemModel&) const = default;
};

/// Shows one chip in a list.
class HordeItemElement final : public UIListElement<HordeItemModel> {
    REFLECTED(HordeItemElement, UIListElement<HordeItemModel>);

public:
    using Model = HordeItemModel;

    /// Ends the highlight of every chip of one kind of zombie.
    struct RemoveGlowEvent {
        explicit RemoveGlowEvent(Ref<Vantreel::ZombieConfig> zombieConfig) : _ZombieConfig(zombieConfig) {}

        Ref<Vantreel::ZombieConfig> ZombieConfig() const { return _ZombieConfig; }

    private:
        Ref<Vantreel::ZombieConfig> _ZombieConfig;
    };

private:
    void SetModel(const Model& model) override;
};

} // namespace Vantreel
