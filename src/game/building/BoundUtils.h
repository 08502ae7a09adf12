#pragma once

#include "engine/math/Bounds.h"
#include "framework/Vantreel.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Vantreel {

/// Boxes around meshes, in world space.
namespace BoundUtils {

/// The zero box for none.
Bounds GetBounds(std::span<const Ref<MeshRenderer>> objects);
/// Writes the corners of the mesh's own box into the first 8 points: the near face and then the far one, each from top
/// left to bottom right. Fewer than 8 points are left alone.
void GetBoundsPointsNoAlloc(const MeshRenderer& object, std::span<Vector3> points);

} // namespace BoundUtils

} // namespace Vantreel
