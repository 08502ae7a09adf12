/*
 * Builds indexed triangle lists and derives normals and bounds from them. `AddVertex` extends all
 * four vertex lists at once, which keeps them parallel if they were so before, and its answer is
 * the index to pass to `AddTriangle` or `AddQuad`. `Append` uses the same calls to merge one
 * sub-mesh of another geometry, placed and tinted, into the first sub-mesh here.
 */
#include "engine/rendering/Geometry.h"

namespace Engine {

REFLECT(Geometry, type) {
    type.FIELD(Vertices).FIELD(Normals).FIELD(Colors).FIELD(Uvs).FIELD(SubMeshes);
}

void Geometry::Clear() {
    Vertices.clear();
    Normals.clear();
    Colors.clear();
    Uvs.clear();
    // The lists are emptied but not removed, so the number of sub-meshes stays.
    for (std::vector<int>& triangles : SubMeshes) {
        triangles.clear();
    }
}

int Geometry::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
    Vertices.push_back(position);
    Normals.push_back(normal);
    Uvs.push_back(uv);
    Colors.push_back(color);
    return static_cast<int>(Vertices.size()) - 1;
}

void Geometry::AddTriangle(int a, int b, int c) {
    if (SubMeshes.empty()) {
        SubMeshes.emplace_back();
    }
    SubMeshes.front().insert(SubMeshes.front().end(), {a, b, c});
}

void Geometry::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::Append(const Geometry& other, int subMesh, const Matrix4x4& placement, Color tint) {
    // A sub-mesh that does not exist throws here, before anything is added.
    const std::vector<int>& triangles = other.SubMeshes.at(subMesh);
    const int first = static_cast<int>(Vertices.size());

    // Normals follow the cofactors of the placement, which stay finite when it flattens the shape.
    const Vector3 x = placement.MultiplyVector(Vector3::Right);
    const Vector3 y = placement.MultiplyVector(Vector3::Up);
    const Vector3 z = placement.MultiplyVector(Vector3::Forward);
    // Under a mirroring placement the cofactors point normals the wrong way: a scale of (-1, 1, 1)
    // would turn up into down. So the normal is negated first, and the last two corners of each
    // triangle are swapped below to keep its front outside.
    const bool isMirrored = Vector3::Dot(Vector3::Cross(x, y), z) < 0;
    for (std::size_t vertex = 0; vertex < other.Vertices.size(); ++vertex) {
        const Vector3 local = other.NormalAt(vertex) * (isMirrored ? -1.0f : 1.0f);
        const Vector3 normal =
            Vector3::Cross(y, z) * local.x + Vector3::Cross(z, x) * local.y + Vector3::Cross(x, y) * local.z;
        AddVertex(placement.MultiplyPoint(other.Vertices[vertex]), normal.Normalized(), other.UvAt(vertex),
                  other.ColorAt(vertex) * tint);
    }
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        AddTriangle(first + triangles[corner], first + triangles[corner + (isMirrored ? 2 : 1)],
                    first + triangles[corner + (isMirrored ? 1 : 2)]);
    }
}

Bounds Geometry::CalculateBounds() const {
    if (Vertices.empty()) {
        return {};
    }
    // Starts at a vertex, since empty bounds would draw the origin in.
    Bounds bounds(Vertices.front(), Vector3::Zero);
    for (const Vector3 vertex : Vertices) {
        bounds.Encapsulate(vertex);
    }
    return bounds;
}

void Geometry::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3::Zero);
    for (const std::vector<int>& triangles : SubMeshes) {
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const Vector3 origin = Vertices.at(triangles[first]);
            // Left at its full length, which is twice the triangle's area; that is what weights
            // the sum. `at` also checks the three indices before `Normals`, which is just as long,
            // is indexed without a check.
            const Vector3 normal =
                Vector3::Cross(Vertices.at(triangles[first + 1]) - origin, Vertices.at(triangles[first + 2]) - origin);
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                Normals[triangles[corner]] += normal;
            }
        }
    }
    for (Vector3& normal : Normals) {
        normal = normal.Normalized();
    }
}

} // namespace Engine
