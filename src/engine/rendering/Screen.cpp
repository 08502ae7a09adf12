/*
 * Holds the size and density of the player's surface as process-wide values, which keep their
 * defaults until a setter replaces them.
 */
#include "engine/rendering/Screen.h"

namespace Engine::Screen {
namespace {

/// That of a ten-inch tablet at the default size.
constexpr float DefaultDpi = 160;

int CurrentWidth = DefaultWidth;
int CurrentHeight = DefaultHeight;
float CurrentDpi = DefaultDpi;

} // namespace

int Width() {
    return CurrentWidth;
}

int Height() {
    return CurrentHeight;
}

Vector2 Size() {
    return {static_cast<float>(CurrentWidth), static_cast<float>(CurrentHeight)};
}

void SetResolution(int width, int height) {
    // Since 0 x 0 is stored as 1 x 1, dividing by either side is well defined.
    CurrentWidth = std::max(width, 1);
    CurrentHeight = std::max(height, 1);
}

float Dpi() {
    return CurrentDpi;
}

void SetDpi(float dpi) {
    CurrentDpi = dpi;
}

} // namespace Engine::Screen
