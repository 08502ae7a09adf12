/*
 * Publishes this object's forward axis and colour as shader globals, which hold one rim light at a
 * time: the last one sent.
 */
#include "framework/rendering/RimLight.h"

#include "engine/rendering/ShaderValues.h"

namespace Vantreel {
namespace {

constexpr ShaderProperty DirectionId = "_VT_RimLightDir";
constexpr ShaderProperty ColorId = "_VT_RimLightColor";

} // namespace

REFLECT(RimLight, type) {
    type.FIELD(Color);
}

void RimLight::SendToGpu() const {
    // The zero in w marks a direction, not a position.
    ShaderGlobals::SetVector(DirectionId, Vector4(GetTransform().Forward(), 0.0f));
    ShaderGlobals::SetColor(ColorId, Color);
}

} // namespace Vantreel
