#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class RenderTexture;
class Texture;
} // namespace Engine

namespace Vantreel {

/// Blurs a picture, at half its resolution, for the backgrounds of menus.
namespace GaussianBlur {

inline constexpr int SampleCount = 7;

/// `amount` is the standard deviation, in texels of the source. Source and target may be the same texture.
void Blit(Ref<Texture> source, Ref<RenderTexture> target, float amount);

} // namespace GaussianBlur

/// Takes the colour out of a picture.
namespace Grayscale {

/// `amount` runs from 0, unchanged, to 1.
void Blit(Ref<Texture> source, Ref<RenderTexture> target, float amount);

} // namespace Grayscale

} // namespace Vantreel
