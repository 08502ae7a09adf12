#include "engine/rendering/WorldCurvature.h"

namespace Engine::WorldCurvature {

// The host's vertex programs repeat this formula.
float LiftAt(Vector3 offset, Vector2 factors) {
    return offset.z * offset.z * factors.x + offset.x * offset.x * factors.y;
}

Vector3 Bend(Vector3 point, Vector3 eye, Vector2 factors) {
    return point + Vector3(0, LiftAt(point - eye, factors), 0);
}

namespace {

/// Cuts the triangle `corners` of `shape` `cuts` times along each edge, adding the vertices to `shape` and the
/// triangles to `triangles`. Point (i, j) lies i cuts from the first corner towards the second and j towards the third.
void AddDivided(Geometry& shape, std::array<int, 3> corners, int cuts, std::vector<int>& triangles) {
    const auto blend = [&](const auto& values, float along, float across) {
        const auto first = values[corners[0]];
        return first + (values[corners[1]] - first) * along + (values[corners[2]] - first) * across;
    };
    const int first = static_cast<int>(shape.Vertices.size());
    const auto index = [&](int i, int j) { return first + i * (cuts + 1) - i * (i - 1) / 2 + j; };
    for (int i = 0; i <= cuts; ++i) {
        for (int j = 0; i + j <= cuts; ++j) {
            const float along = static_cast<float>(i) / static_cast<float>(cuts);
            const float across = static_cast<float>(j) / static_cast<float>(cuts);
            // Each blend reads the vectors before the vertex is added to them.
            const Vector3 position = blend(shape.Vertices, along, across);
            const Vector3 normal = blend(shape.Normals, along, across);
            const Vector2 uv = blend(shape.Uvs, along, across);
            const Color color = blend(shape.Colors, along, across);
            shape.AddVertex(position, normal, uv, color);
        }
    }
    for (int i = 0; i < cuts; ++i) {
        for (int j = 0; i + j < cuts; ++j) {
            triangles.insert(triangles.end(), {index(i, j), index(i + 1, j), index(i, j + 1)});
            if (i + j + 1 < cuts) {
                triangles.insert(triangles.end(), {index(i + 1, j), index(i + 1, j + 1), index(i, j + 1)});
            }
        }
    }
}

/// A triangle with a stray index is left as it is.
int CutsFor(const Geometry& shape, std::array<int, 3> corners, float longestEdge) {
    if (std::ranges::any_of(
            corners, [&](int index) { return index < 0 || std::cmp_greater_equal(index, shape.Vertices.size()); })) {
        return 1;
    }
    const auto at = [&](int which) { return shape.Vertices[corners.at(which)]; };
    const float longest =
        std::max({(at(1) - at(0)).Magnitude(), (at(2) - at(1)).Magnitude(), (at(0) - at(2)).Magnitude()});
    const float wanted = longestEdge > 0 ? std::ceil(longest / longestEdge) : 1;
    return wanted > 1 ? static_cast<int>(std::min(wanted, static_cast<float>(MostCuts))) : 1;
}

} // namespace

Geometry Divide(const Geometry& geometry, float longestEdge) {
    Geometry divided;
    divided.SubMeshes.resize(geometry.SubMeshes.size());
    for (std::size_t vertex = 0; vertex < geometry.Vertices.size(); ++vertex) {
        divided.AddVertex(geometry.Vertices[vertex], geometry.NormalAt(vertex), geometry.UvAt(vertex),
                          geometry.ColorAt(vertex));
    }
    for (std::size_t subMesh = 0; subMesh < geometry.SubMeshes.size(); ++subMesh) {
        const std::vector<int>& triangles = geometry.SubMeshes[subMesh];
        std::vector<int>& into = divided.SubMeshes[subMesh];
        for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
            const std::array corners{triangles[corner], triangles[corner + 1], triangles[corner + 2]};
            if (const int cuts = CutsFor(geometry, corners, longestEdge); cuts > 1) {
                AddDivided(divided, corners, cuts, into);
            } else {
                into.insert(into.end(), corners.begin(), corners.end());
            }
        }
    }
    return divided;
}

} // namespace Engine::WorldCurvature
