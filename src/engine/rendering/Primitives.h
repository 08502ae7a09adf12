#pragma once

#include <optional>
#include <span>

#include "engine/core/Enum.h"
#include "engine/rendering/Geometry.h"

namespace Engine {

/// The built-in shapes, centred on their origin and with y as their axis. They measure 1 m each way, except that a
/// capsule is 2 m tall and a plane is a 10 m square facing up. A quad faces -z, a disc up; a wedge rises towards +z.
ENUM(EPrimitive, None, Cube, Sphere, Capsule, Cylinder, Cone, Quad, Plane, Disc, Pyramid, Wedge);

/// One coloured primitive of a model.
struct ModelPart {
    REFLECTED_VALUE(ModelPart);

    EPrimitive Shape = EPrimitive::Cube;
    /// The full extent in metres; the primitive's own by default.
    std::optional<Vector3> Size;
    Vector3 Center;
    /// Euler angles in degrees.
    Vector3 Rotation;
    Engine::Color Color = Engine::Color::White;
    /// In a skinned model, the index of the bone that the part moves with and is placed relative to.
    std::optional<int> Bone;

    /// Its shape before it is sized and placed, as finely divided as its size deserves.
    const Geometry& Primitive() const;
};

inline constexpr int StandardSegments = 20;

/// A round shape has `segments` around its axis, which is a multiple of four.
const Geometry& PrimitiveGeometry(EPrimitive shape, int segments = StandardSegments);

/// All parts in one sub-mesh, with their colours on the vertices.
Geometry BuildModel(std::span<const ModelPart> parts);

} // namespace Engine
