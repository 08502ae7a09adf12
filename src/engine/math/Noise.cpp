/*
 * Shifts glm's signed gradient noise into 0 to 1, clamping any overshoot.
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/Math.h"

namespace Engine::Math {

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

} // namespace Engine::Math
