#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

#include <variant>

namespace Engine {

class Mesh;

/// A collider's geometry in metres, with the scale worked in.
struct ColliderShape {
    /// Everything within `Radius` of a stretch of the y axis: a capsule or, without length, a sphere.
    struct Round {
        float Radius = 0.0f;
        float HalfLength = 0.0f;
    };

    struct Box {
        Vector3 HalfSize;
    };

    struct Surface {
        Ref<Mesh> Source;
        Vector3 Scale;
    };

    std::variant<Round, Box, Surface> Form;
    /// The form's placement on the object.
    Vector3 Center;
    Quaternion Rotation;
};

} // namespace Engine
