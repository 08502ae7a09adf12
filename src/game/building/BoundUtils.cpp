/*
 * Finds the box around a set of meshes by moving the eight corners of each mesh's local box into
 * world space and growing one box over them. For a rotated mesh the result can be larger than the
 * mesh itself.
 */
#include "game/building/BoundUtils.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

namespace Vantreel {

Bounds BoundUtils::GetBounds(std::span<const Ref<MeshRenderer>> objects) {
    // Stays empty until the first corner. Growing from a zero box instead would pull in the world
    // origin: corners from x 4 to 6 would give 0 to 6.
    std::optional<Bounds> bounds;
    std::array<Vector3, 8> points;
    for (const Ref<MeshRenderer>& object : objects) {
        if (!object) {
            continue;
        }
        GetBoundsPointsNoAlloc(*object, points);
        for (const Vector3 point : points) {
            if (bounds) {
                bounds->Encapsulate(point);
            } else {
                bounds = Bounds(point, Vector3::Zero);
            }
        }
    }
    return bounds.value_or(Bounds());
}

// All eight corners are needed, because after a rotation any of them can be the outermost.
void BoundUtils::GetBoundsPointsNoAlloc(const MeshRenderer& object, std::span<Vector3> points) {
    if (points.size() < 8) {
        return;
    }
    // Without a mesh, all eight corners lie on the object's origin.
    const Ref<Mesh> mesh = object.GetMesh();
    const Bounds local = mesh ? mesh->GetBounds() : Bounds();
    const Vector3 c = local.Center;
    const Vector3 e = local.Extents;
    const std::array<Vector3, 8> corners{
        c + Vector3(-e.x, e.y, -e.z), c + Vector3(e.x, e.y, -e.z), c + Vector3(-e.x, -e.y, -e.z),
        c + Vector3(e.x, -e.y, -e.z), c + Vector3(-e.x, e.y, e.z), c + Vector3(e.x, e.y, e.z),
        c + Vector3(-e.x, -e.y, e.z), c + Vector3(e.x, -e.y, e.z),
    };
    const Transform& transform = object.GetTransform();
    std::ranges::transform(corners, points.begin(), [&](Vector3 corner) { return transform.TransformPoint(corner); });
}

} // namespace Vantreel
