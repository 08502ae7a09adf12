/*
 * Sets the shader keywords and the tint vector by which a material is graded and coloured.
 */
#include "framework/rendering/ZzzMaterialImagePostProcessingExtension.h"

namespace Vantreel::ZzzMaterialImagePostProcessingExtension {
namespace {

constexpr std::string_view EnvironmentGrading = "VANT_ENABLE_COLORGRADING_ENVIRONMENT";
constexpr std::string_view CharacterGrading = "VANT_ENABLE_COLORGRADING_CHARACTER";
constexpr std::string_view NoGrading = "VANT_ENABLE_COLORGRADING_NONE";

} // namespace

void EnablePostProcessing(Material& material, bool value) {
    // All three go off first, so that exactly one of them is on afterwards, whichever was set
    // before.
    for (const std::string_view keyword : {EnvironmentGrading, CharacterGrading, NoGrading}) {
        material.DisableKeyword(keyword);
    }
    material.EnableKeyword(value ? CharacterGrading : NoGrading);
}

void SetTintMultiply2(Material& material, Vector4 tint) {
    // A tint of (0.5, 0.5, 0.5, 0.8) is stored as (1, 1, 1, 0.8).
    material.SetVector(ScriptingTintId, Vector4(tint.XYZ() * 2.0f, tint.w));
}

} // namespace Vantreel::ZzzMaterialImagePostProcessingExtension
