#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

/// A half-line. The constructor normalises the direction.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
    std::string ToString() const;
};

} // namespace Engine
