#pragma once

#include "engine/rendering/LineRenderer.h"
#include "game/skills/effects/AbstractSkillEffectController.h"

namespace Vantreel {

/// Spans the object's line between two points of the effect.
class LineRendererSkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(LineRendererSkillEffectController, AbstractSkillEffectController);

public:
    Ref<Transform> PointA;
    Ref<Transform> PointB;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override { UpdateEffect(); }
    void UpdateEffect() override;

private:
    Ref<LineRenderer> _Line;
};

/// Draws the object's line as an arc from `PointB` to `PointA`, with a scrolling texture.
class CurvedLineRendererSkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(CurvedLineRendererSkillEffectController, AbstractSkillEffectController);

public:
    float Curviness = 0.4f;
    Ref<Transform> PointA;
    Ref<Transform> PointB;
    int VertexCount = 32;
    Ref<Material> CopyFromMaterial;
    Engine::Color Color = Engine::Color::White;
    Vector2 OffsetPerSecond{0.3f, 0.0f};
    /// How often the texture repeats on a metre.
    float UScalePerMeter = 1.0f;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void UpdateEffect() override;

private:
    void WhenDestroyed() override;

    Ref<LineRenderer> _Line;
    Ref<Material> _Material;
};

} // namespace Vantreel
