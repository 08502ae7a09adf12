#pragma once

#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Bends the line beside it into the arc of a throw, and scrolls a texture along it.
class CurvedLineRenderer final : public SceneBehaviour {
    REFLECTED(CurvedLineRenderer, SceneBehaviour);

public:
    float Curviness = 0.4f;
    Vector3 From;
    Vector3 To{0.0f, 0.0f, 10.0f};
    /// From 2 to 128.
    int VertexCount = 32;
    /// Copied whenever the component is enabled.
    Ref<Material> CopyFromMaterial;
    Engine::Color Color = Engine::Color::White;
    Vector2 OffsetPerSecond{0.3f, 0.0f};
    /// How often the texture repeats on a metre.
    float UScalePerMeter = 1.0f;

private:
    void WhenCreated() override { _Line = GetComponent<LineRenderer>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenUpdated() override;

    Ref<LineRenderer> _Line;
    Ref<Material> _Material;
};

} // namespace Vantreel
