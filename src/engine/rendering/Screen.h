#pragma once

#include "engine/math/Vector2.h"

/// The surface that the player sees, in pixels from its bottom left corner. It has a size even when nothing is drawn.
namespace Engine::Screen {

inline constexpr int DefaultWidth = 1280;
inline constexpr int DefaultHeight = 800;

int Width();
int Height();
Vector2 Size();
/// Sizes below one pixel count as one. A host calls this when its window changes.
void SetResolution(int width, int height);

/// Dots per inch; 0 when unknown.
float Dpi();
void SetDpi(float dpi);

} // namespace Engine::Screen
