/*
 * Cuts every program from one vertex and one fragment source by putting preprocessor defines in
 * front of them. A shading and a set of features become those defines, and the finished program is
 * kept under that pair. Asking for a program also makes it current, so the caller can go on to set
 * its other uniforms. Both sources work with colours already multiplied by alpha, and any new term
 * must keep to that.
 */
#include "harrowfen/drawing/Programs.h"

namespace Host {
namespace {

// The tint is multiplied by alpha before light() runs, so the frost and rim colours are scaled by
// paint.a there to match. The cofactor matrix keeps normals perpendicular to faces under uneven
// scale, and the determinant's sign undoes the flip of a mirrored placement. Sunlight leaves in
// sunlitPaint, apart from the ambient and rim light in paint, so that a shadow dims the sun alone.
// The silhouette's offset is multiplied by w because the later division by w would otherwise
// shrink it with distance: an offset of 0.01 stays 0.01 in normalised device coordinates at every
// depth.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 viewProjection;
uniform mat4 placement;
uniform vec4 tint;
uniform vec4 uvScaleAndOffset;
uniform vec2 screenOffset;
#ifdef Curved
uniform vec3 eye;
uniform vec2 curvature;
#endif

out vec2 textureUv;
out vec4 paint;

#ifdef Lit
uniform vec3 towardsSun;
uniform vec3 towardsEye;
uniform vec4 sunColor;
uniform vec4 ambientColor;
uniform vec3 towardsRim;
uniform vec4 rimColor;
uniform vec4 frost;
uniform mat4 worldToShadowMap;
uniform float shadowBias;

out vec3 sunlitPaint;
out vec3 shadowMapPoint;

// Light is worked out for each vertex: the art is smooth primitives and flat faces, where it looks the same.
void light(vec3 point) {
    mat3 axes = mat3(placement);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vec3 facing = normalize(cofactors * normal) * (determinant(axes) < 0.0 ? -1.0 : 1.0);

    vec3 albedo = mix(paint.rgb, frost.rgb * paint.a, frost.a);
    float skyShare = 0.9 + 0.22 * facing.y + 0.1 * dot(facing, towardsEye);
    float rim = pow(1.0 - max(dot(facing, towardsEye), 0.0), 2.0) * max(dot(facing, towardsRim), 0.0);
    sunlitPaint = albedo * sunColor.rgb * max(dot(facing, towardsSun), 0.0);
    paint.rgb = albedo * ambientColor.rgb * skyShare + rimColor.rgb * rim * paint.a;
    shadowMapPoint = (worldToShadowMap * vec4(point + facing * shadowBias, 1.0)).xyz;
}
#endif

void main() {
    vec4 point = placement * vec4(position, 1.0);
#ifdef Curved
    // As WorldCurvature::LiftAt. Light and shadows are worked out where the point is, not where it is drawn.
    vec3 offset = point.xyz - eye;
    gl_Position = viewProjection * (point + vec4(0.0, offset.z * offset.z * curvature.x + offset.x * offset.x * curvature.y, 0.0, 0.0));
#else
    gl_Position = viewProjection * point;
#endif
    textureUv = uv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#ifdef Silhouette
    gl_Position.xy += screenOffset * gl_Position.w;
    paint = tint;
#else
    paint = color * tint;
#endif
    paint.rgb *= paint.a;
#ifdef Lit
    light(point.xyz);
#endif
}
)";

constexpr std::string_view FragmentSource = R"(
uniform sampler2D mainTexture;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec4 gradingTint;
uniform vec4 grading; // Contrast, brightness, saturation.
uniform vec4 blurTaps[7]; // Offset and weight.
uniform float amount;
uniform vec4 bloodColor;

in vec2 textureUv;
in vec4 paint;
#ifdef Lit
in vec3 sunlitPaint;
in vec3 shadowMapPoint;
#endif

out vec4 result;

vec3 saturate(vec3 rgb, float saturation) {
    return mix(vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), rgb, saturation);
}

#if defined(Lit) && defined(Shadowed)
float sunlight() {
    const float lightInShadow = 0.25;
    vec3 spread = vec3(0.6 * shadowTexel, 0.35 * shadowTexel, 0.0);
    float lit = 0.5 * (texture(shadowMap, shadowMapPoint + spread) + texture(shadowMap, shadowMapPoint - spread));
    return mix(lightInShadow, 1.0, lit);
}
#else
float sunlight() { return 1.0; }
#endif

#if defined(Blur)
vec4 shade() {
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < 7; ++tap) {
        sum += texture(mainTexture, textureUv + blurTaps[tap].xy) * blurTaps[tap].z;
    }
    return sum;
}
#elif defined(Grayscale)
vec4 shade() {
    vec4 texel = texture(mainTexture, textureUv);
    return vec4(saturate(texel.rgb, 1.0 - amount), texel.a) * paint;
}
#elif defined(CellGrid)
// Red above one half marks a cell, and is 1 when the cell to the left differs. Green, blue and alpha say the same of
// the cells above, to the right and below.
vec4 shade() {
    vec4 cell = texture(mainTexture, textureUv);
    vec2 point = textureUv * vec2(textureSize(mainTexture, 0));
    float pixel = max(fwidth(point.x), fwidth(point.y));
    vec2 inside = fract(point);
    vec4 toSides = vec4(inside.x, 1.0 - inside.y, 1.0 - inside.x, inside.y);
    vec4 lines = 1.0 - smoothstep(0.02, 0.02 + pixel, toSides);
    vec4 borders = (1.0 - smoothstep(0.08, 0.08 + pixel, toSides)) * step(0.9, cell);
    vec4 strength = max(0.5 * lines, borders);
    return paint * step(0.5, cell.r) * max(0.18, max(max(strength.x, strength.y), max(strength.z, strength.w)));
}
#elif defined(Vignette)
vec4 shade() {
    float reach = length(textureUv * 2.0 - 1.0);
    vec4 blood = vec4(bloodColor.rgb, 1.0) * bloodColor.a * smoothstep(0.7, 1.4, reach);
    return blood + paint * smoothstep(0.45, 1.3, reach) * (1.0 - blood.a);
}
#else
vec4 shade() {
    vec4 color = paint;
#ifdef Lit
    color.rgb += sunlitPaint * sunlight();
#endif
#ifdef Textured
    color *= texture(mainTexture, textureUv);
#endif
#ifdef Glyphs
    color *= texture(mainTexture, textureUv).r;
#endif
#ifdef Graded
    color.rgb = saturate((color.rgb - 0.5 * color.a) * grading.x + grading.y * color.a, grading.z) * gradingTint.rgb;
#endif
    return color;
}
#endif

void main() {
#ifndef DepthOnly
    result = shade();
#endif
}
)";

/// The sources test for the names of the shading and of each feature.
std::string DefinesFor(EShading shading, EFeatures features) {
    // The enumerators' names are the link to the sources: renaming one without its #ifdef drops
    // that code without a compile error. The Textured feature, for example, adds the line "#define
    // Textured".
    std::string defines = "#define " + EnumName(shading) + "\n";
    for (const EFeatures feature : EnumValues<EFeatures>()) {
        if (HasAnyFlag(features, feature)) {
            defines += "#define " + EnumName(feature) + "\n";
        }
    }
    return defines;
}

} // namespace

GlProgram& Programs::Use(EShading shading, EFeatures features) {
    const std::pair key(shading, features);
    // The key is the exact mix, so two feature sets get separate programs even where the shading
    // ignores the difference.
    if (const auto found = _Compiled.find(key); found != _Compiled.end()) {
        found->second.Use();
        return found->second;
    }
    // A map does not move its elements when it grows, so references handed out earlier stay valid.
    GlProgram& program =
        _Compiled.try_emplace(key, DefinesFor(shading, features), VertexSource, FragmentSource).first->second;
    // Uniforms are written to the current program, so this comes before the setters.
    program.Use();
    // Sampler units are part of a program's state and need setting only once. Left alone, both
    // samplers would read unit 0, and OpenGL refuses to draw when samplers of different types
    // share a unit.
    program.Set("mainTexture", MainTextureUnit);
    program.Set("shadowMap", ShadowMapUnit);
    return program;
}

} // namespace Host
