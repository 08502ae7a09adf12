#pragma once

#include <array>

#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "harrowfen/drawing/GlObjects.h"

// How the game's shader globals, material properties and keywords become the uniforms of the host's programs.
namespace Host::Look {

/// The light of one camera's view.
struct Lighting {
    Vector3 TowardsSun;
    Vector3 TowardsEye;
    Color Sun;
    Color Ambient;

    /// Without a sun the view is lit from over the viewer's shoulder.
    static Lighting Of(const Camera& camera, const Light* sun);
};

/// One of the game's two colour gradings, the environment's or the characters'.
struct Grading {
    Vector4 Tint;
    /// Contrast, brightness and saturation.
    Vector4 Parameters;
};

/// The main colour with all tints applied.
Color TintOf(const Material& material);
Color OutlineColorOf(const Material& material);
/// The texture that the material's shading reads; there may be none.
const Texture* TextureOf(const Material& material);
/// None when it would change nothing.
std::optional<Grading> GradingOf(const Material& material);
/// The factors of the world's bend that `material` is drawn with; none while the world is drawn flat, or when the
/// material stays flat. See `WorldCurvature`.
std::optional<Vector2> CurvatureOf(const Material& material);

void SetLighting(GlProgram& program, const Lighting& lighting, const Material& material);
/// The uniforms of the blur, grayscale and vignette shadings.
void SetEffectValues(GlProgram& program, const Material& material);

} // namespace Host::Look
