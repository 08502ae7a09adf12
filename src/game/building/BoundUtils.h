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
/// The corners of the mesh's own box: the near face and then the far one, each from top left to bottom right.
std::array<Vector3, 8> GetBoundsPoints(const MeshRenderer& object);

} // namespace BoundUtils

} // namespace Vantreel
