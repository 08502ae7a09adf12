#pragma once

namespace Engine::Math {

/// Smooth gradient noise from 0 to 1, with about one bump per unit. The same arguments always give the same value.
float PerlinNoise(float x, float y);

} // namespace Engine::Math
