#pragma once

#include "engine/rendering/Material.h"
#include "framework/Vantreel.h"

/// The grading and the tint that code gives a material.
namespace Vantreel::ZzzMaterialImagePostProcessingExtension {

inline constexpr ShaderProperty ScriptingTintId = "_Scripting_Tint";

/// Chooses between the colour grading of characters and none at all.
void EnablePostProcessing(Material& material, bool value);

/// Doubles the colour, though not the alpha, so that grey changes nothing.
void SetTintMultiply2(Material& material, Vector4 tint);

} // namespace Vantreel::ZzzMaterialImagePostProcessingExtension
