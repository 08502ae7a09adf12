/*
 * Recomputes the points of a line as a throw arc in each update, then scrolls and tints its
 * material. The points come first, because the texture scale is taken from their path length.
 */
#include "framework/rendering/CurvedLineRenderer.h"

#include "engine/scene/Instantiate.h"
#include "framework/math/CurveUtils.h"

namespace Vantreel {

namespace {

constexpr int MinVertexCount = 2;
constexpr int MaxVertexCount = 128;

} // namespace

REFLECT(CurvedLineRenderer, type) {
    type.FIELD(Curviness).FIELD(From).FIELD(To).FIELD(VertexCount).FIELD(CopyFromMaterial).FIELD(Color);
    type.FIELD(OffsetPerSecond).FIELD(UScalePerMeter).Requires<LineRenderer>();
}

void CurvedLineRenderer::WhenEnabled() {
    // A private copy, so that the changes made in each update leave the source material alone. It
    // is destroyed on disabling.
    _Material = CopyFromMaterial ? Instantiate(CopyFromMaterial) : nullptr;
    _Line->SetSharedMaterial(_Material);
}

void CurvedLineRenderer::WhenDisabled() {
    Destroy(std::exchange(_Material, nullptr));
}

void CurvedLineRenderer::WhenUpdated() {
    std::vector<Vector3>& vertices = _Line->Positions;
    vertices.resize(Math::Clamp(VertexCount, MinVertexCount, MaxVertexCount));
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // The minimum of two vertices keeps this divisor above zero.
        const float progress = static_cast<float>(index) / static_cast<float>(vertices.size() - 1);
        // The arc runs backwards: the first vertex lies at `To`.
        vertices[index] = CurveUtils::SineThrow(To, From, progress, Curviness);
    }
    if (_Material) {
        // Unscaled time keeps the texture scrolling when game time is slowed or stopped.
        _Material->SetMainTextureOffset(OffsetPerSecond * Time::UnscaledTime());
        _Material->SetMainColor(Color);
        _Material->SetMainTextureScale({UScalePerMeter * CurveUtils::GetPathLength(vertices), 1.0f});
    }
}

} // namespace Vantreel
