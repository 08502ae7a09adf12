/*
 * Reads materials, keywords and shader globals and turns them into colours, textures and uniforms.
 * The functions that return values make no OpenGL calls, while the setters write to a program that
 * must already be in use. An empty optional tells the caller that the effect can be left out for
 * this material. Grading, curvature, rim and ambient light depend on global state too, so the same
 * material can give another result once that state changes.
 */
#include "harrowfen/drawing/Look.h"

#include "engine/rendering/RenderSettings.h"

namespace Host::Look {
namespace {

constexpr ShaderProperty ScriptingTint = "_Scripting_Tint";
constexpr ShaderProperty DoubledTint = "_TintColor";
constexpr ShaderProperty OutlineColor = "_OutlineColor";
constexpr ShaderProperty GridTexture = "_GridTexLinear";
constexpr ShaderProperty Amount = "_Amount";
constexpr ShaderProperty LowHealthTint = "_LowHPTint";
constexpr ShaderProperty HitTint = "_BloodTint";
constexpr ShaderProperty BloodIntensity = "_BloodIntensity";
constexpr ShaderProperty RimDirection = "_VT_RimLightDir";
constexpr ShaderProperty RimColor = "_VT_RimLightColor";
// The environment's tint comes first and the characters' second. `GradingParameters` keeps the
// same order, as `GradingOf` uses one index for both.
constexpr std::array<ShaderProperty, 2> GradingTints{"_VT_ColorGradingTint0", "_VT_ColorGradingTint1"};
constexpr ShaderProperty Curvature = "_VT_Curvature";
constexpr std::array<ShaderProperty, 2> GradingParameters{"_VT_ColorGradingParams0", "_VT_ColorGradingParams1"};

constexpr std::string_view CurvatureKeyword = "VANT_ENABLE_CURVATURE";
/// Worn by effects that are shown among the menus.
constexpr std::string_view FlatKeyword = "VANT_IGNORE_CURVATURE";
constexpr std::string_view FreezeKeyword = "VANT_ENABLE_FREEZE";
constexpr std::string_view CharacterGradingKeyword = "VANT_ENABLE_COLORGRADING_CHARACTER";
/// Worn by the models that menus show, which are also the only ones with a rim light.
constexpr std::string_view NoGradingKeyword = "VANT_ENABLE_COLORGRADING_NONE";

// Stands in for parameters that were not set, and is also what `GradingOf` compares with to find
// that nothing would change.
constexpr Vector4 NeutralGrading{1, 0.5f, 1, 0};
/// Its alpha is how much of a frozen surface it covers.
constexpr Color Frost{0.62f, 0.86f, 1, 0.7f};
constexpr Color Blood{0.45f, 0, 0};
constexpr Color ShoulderLight{0.7f, 0.68f, 0.64f};
// In the eye's own axes. It is almost of unit length, as 0.1225 + 0.36 + 0.5184 = 1.0009.
constexpr Vector3 OverTheShoulder{-0.35f, 0.6f, -0.72f};
constexpr int BlurTapCount = 7;

void SetBlurTaps(GlProgram& program, const Material& material) {
    std::array<Vector4, BlurTapCount> taps;
    for (int tap = 0; tap < BlurTapCount; ++tap) {
        taps[tap] = material.GetVector("_Offset" + std::to_string(tap));
        // The weight replaces the offset's z, so one vector carries a whole tap. The properties
        // run from `_Offset0` and `_Weight0` to `_Offset6` and `_Weight6`.
        taps[tap].z = material.GetFloat("_Weight" + std::to_string(tap));
    }
    program.Set("blurTaps", taps);
}

/// The game counts the blood down: 1 is none.
float BloodOf(const Material& material) {
    // A stored 0.25 becomes 0.75. A material without the property counts as having no blood, not
    // as fully covered.
    return material.HasProperty(BloodIntensity) ? 1 - material.GetFloat(BloodIntensity) : 0;
}

} // namespace

Lighting Lighting::Of(const Camera& camera, const Light* sun) {
    const Transform& eye = camera.GetTransform();
    // Directions point from the surface to the light or the eye, hence the minus signs.
    // `TowardsEye` is a single direction for the whole view, not one for each point.
    return {
        .TowardsSun = sun ? -sun->GetTransform().Forward() : eye.TransformDirection(OverTheShoulder),
        .TowardsEye = -eye.Forward(),
        .Sun = sun ? sun->Color * sun->Intensity : ShoulderLight,
        .Ambient = AmbientLight::FlatColor * AmbientLight::Intensity,
    };
}

Color TintOf(const Material& material) {
    // A vignette takes just one colour; its main colour and the tints below play no part.
    if (material.GetShader()->Shading == EShading::Vignette) {
        return material.GetColor(material.HasProperty(HitTint) ? HitTint : LowHealthTint);
    }
    Color tint = material.MainColor();
    if (const std::optional<Vector4> scripted = material.FindVector(ScriptingTint)) {
        tint *= Color(*scripted);
    }
    if (const std::optional<Vector4> doubled = material.FindVector(DoubledTint)) {
        // Here 0.5 is the neutral value, since it doubles to 1. The alpha is held to the range
        // from 0 to 1, so 0.8 gives 1 and not 1.6.
        tint *= (Color(*doubled) * 2).WithAlpha(Math::Clamp01(doubled->w * 2));
    }
    return tint;
}

Color OutlineColorOf(const Material& material) {
    return material.GetColor(OutlineColor);
}

const Texture* TextureOf(const Material& material) {
    const bool isGrid = material.GetShader()->Shading == EShading::CellGrid;
    return material.GetTexture(isGrid ? GridTexture : MainTextureProperty).Get();
}

std::optional<Grading> GradingOf(const Material& material) {
    if (material.GetShader()->Shading != EShading::Lit || material.IsKeywordEnabled(NoGradingKeyword)) {
        return std::nullopt;
    }
    const int set = material.IsKeywordEnabled(CharacterGradingKeyword) ? 1 : 0;
    // Each global falls back separately, so a tint still works when its parameters were never set.
    const Grading grading{ShaderGlobals::Find(GradingTints[set]).value_or(Color::White.ToVector4()),
                          ShaderGlobals::Find(GradingParameters[set]).value_or(NeutralGrading)};
    // The tint's w is left out of the test: a white tint with any w is neutral if the parameters
    // are.
    const bool isNeutral = grading.Tint.XYZ() == Vector3::One && grading.Parameters == NeutralGrading;
    return isNeutral ? std::nullopt : std::optional(grading);
}

std::optional<Vector2> CurvatureOf(const Material& material) {
    if (!ShaderGlobals::IsKeywordEnabled(CurvatureKeyword) || material.IsKeywordEnabled(FlatKeyword)) {
        return std::nullopt;
    }
    const Vector4 factors = ShaderGlobals::GetVector(Curvature);
    // One factor other than 0 is enough to bend the world; z and w are dropped.
    return factors.x == 0 && factors.y == 0 ? std::nullopt : std::optional(Vector2(factors.x, factors.y));
}

void SetLighting(GlProgram& program, const Lighting& lighting, const Material& material) {
    // The keyword that turns grading off also marks the materials with a rim. Uniforms keep their
    // values between draws, so the rim and the frost are set to clear when unused, or the previous
    // material's would show.
    const bool hasRim = material.IsKeywordEnabled(NoGradingKeyword);
    program.Set("towardsSun", lighting.TowardsSun);
    program.Set("towardsEye", lighting.TowardsEye);
    program.Set("sunColor", lighting.Sun);
    program.Set("ambientColor", lighting.Ambient);
    program.Set("towardsRim", -ShaderGlobals::GetVector(RimDirection).XYZ());
    program.Set("rimColor", hasRim ? ShaderGlobals::GetColor(RimColor) : Color::Clear);
    program.Set("frost", material.IsKeywordEnabled(FreezeKeyword) ? Frost : Color::Clear);
}

// For other shadings this sets nothing, and the program keeps the values it has.
void SetEffectValues(GlProgram& program, const Material& material) {
    const EShading shading = material.GetShader()->Shading;
    if (shading == EShading::Blur) {
        SetBlurTaps(program, material);
    } else if (shading == EShading::Grayscale) {
        program.Set("amount", material.GetFloat(Amount));
    } else if (shading == EShading::Vignette) {
        program.Set("bloodColor", Blood.WithAlpha(BloodOf(material)));
    }
}

} // namespace Host::Look
