/*
 * Draws a line between two transforms, either straight or as an arc of many vertices. Both
 * controllers prepare the object's LineRenderer when initialised and rewrite its positions on
 * update, so the line follows moving ends. Updates run at the lowest order. The curved one can
 * also own a private copy of a material, which it scrolls, tints and scales to the length of the
 * arc.
 */
#include "game/skills/effects/LineEffectControllers.h"

#include "engine/rendering/Material.h"
#include "framework/math/CurveUtils.h"

namespace Vantreel {

namespace {

constexpr int MinVertexCount = 2;
constexpr int MaxVertexCount = 128;

Ref<LineRenderer> SetUpLine(const Component& controller) {
    const Ref<LineRenderer> line = controller.GetComponent<LineRenderer>();
    line->CastsShadows = false;
    line->ReceivesShadows = false;
    // The update methods write world positions, so the line must not apply the object's own
    // transform to them.
    line->UseWorldSpace = true;
    line->Positions.assign(MinVertexCount, Vector3::Zero);
    return line;
}

} // namespace

REFLECT(LineRendererSkillEffectController, type) {
    type.FIELD(PointA).FIELD(PointB).Requires<LineRenderer>();
}

void LineRendererSkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.UpdateOrder = EffectCallOrder::Lowest;
    _Line = SetUpLine(*this);
}

void LineRendererSkillEffectController::UpdateEffect() {
    _Line->Positions = {PointA->Position(), PointB->Position()};
}

REFLECT(CurvedLineRendererSkillEffectController, type) {
    type.FIELD(Curviness).FIELD(PointA).FIELD(PointB).FIELD(VertexCount).FIELD(CopyFromMaterial).FIELD(Color);
    type.FIELD(OffsetPerSecond).FIELD(UScalePerMeter).Requires<LineRenderer>();
}

void CurvedLineRendererSkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.UpdateOrder = EffectCallOrder::Lowest;
    _Line = SetUpLine(*this);
    // Initialising again would otherwise leak the previous copy. The exchange also empties the
    // field, so no destroyed material remains when CopyFromMaterial is unset.
    Destroy(std::exchange(_Material, nullptr));
    if (CopyFromMaterial) {
        // Changes to colour and offset go to this copy, leaving the source material and its other
        // users untouched.
        _Material = Instantiate(CopyFromMaterial);
        _Line->SetSharedMaterial(_Material);
    }
}

void CurvedLineRendererSkillEffectController::UpdateEffect() {
    std::vector<Vector3>& vertices = _Line->Positions;
    // At least two vertices keep the division below from being by zero. With 5 vertices the
    // progress runs 0, 0.25, 0.5, 0.75, 1, so both ends are included.
    vertices.resize(Math::Clamp(VertexCount, MinVertexCount, MaxVertexCount));
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(vertices.size() - 1);
        vertices[index] = CurveUtils::SineThrow(PointB->Position(), PointA->Position(), progress, Curviness);
    }
    if (_Material) {
        _Material->SetMainTextureOffset(OffsetPerSecond * Time::UnscaledTime());
        _Material->SetMainColor(Color);
        // Needs the finished vertices: an arc 6 metres long at a scale of 1.5 repeats the texture
        // 9 times, so it does not stretch as the ends move apart.
        _Material->SetMainTextureScale({UScalePerMeter * CurveUtils::GetPathLength(vertices), 1.0f});
    }
}

void CurvedLineRendererSkillEffectController::WhenDestroyed() {
    Destroy(_Material);
}

} // namespace Vantreel
