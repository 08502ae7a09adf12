#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/MathContent.h"
#include "engine/reflection/Reflect.h"

namespace Engine {

/// Triangles over a list of vertices. A triangle's front is the side from which its corners run clockwise.
/// Normals, colours and texture coordinates count only where there is one for every vertex.
struct Geometry {
    REFLECTED_VALUE(Geometry);

    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    std::vector<Vector2> Uvs;
    /// Three vertex indices a triangle, and one list for each material slot.
    std::vector<std::vector<int>> SubMeshes;

    Vector3 NormalAt(std::size_t vertex) const { return vertex < Normals.size() ? Normals[vertex] : Vector3::Up; }
    Color ColorAt(std::size_t vertex) const { return vertex < Colors.size() ? Colors[vertex] : Color::White; }
    Vector2 UvAt(std::size_t vertex) const { return vertex < Uvs.size() ? Uvs[vertex] : Vector2::Zero; }

    /// Removes everything but keeps the memory.
    void Clear();
    /// Answers the new vertex's index.
    int AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color = Color::White);
    /// These add to the first sub-mesh.
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    void Append(const Geometry& other, int subMesh, const Matrix4x4& placement, Color tint = Color::White);

    Bounds CalculateBounds() const;
    /// Each vertex gets the mean normal of its triangles, weighted by their area.
    void RecalculateNormals();
};

} // namespace Engine
