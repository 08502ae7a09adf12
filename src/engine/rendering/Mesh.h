#pragma once

#include <array>
#include <span>

#include "engine/rendering/Primitives.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// How up to four bones move one vertex.
struct BoneWeight {
    REFLECTED_VALUE(BoneWeight);

    static constexpr int InfluenceCount = 4;

    std::array<int, InfluenceCount> Bones{};
    std::array<float, InfluenceCount> Weights{};
};

/// Content writes a matrix as its four columns.
bool ReadContent(Matrix4x4& value, const Json& json, ContentReader& reader);

/// Geometry that renderers share. `Instantiate` makes a copy; one made at run time lives until `Destroy`.
class Mesh final : public DataAsset {
    REFLECTED(Mesh, DataAsset);

public:
    /// One sub-mesh to be merged with others.
    struct Piece {
        Ref<Mesh> Source;
        int SubMesh = 0;
        Matrix4x4 Placement = Matrix4x4::Identity;
    };

    /// One for each vertex, or none.
    std::vector<BoneWeight> BoneWeights;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4x4> BindPoses;

    static Ref<Mesh> Create(std::string name = {});
    /// A new mesh with all pieces in one sub-mesh.
    static Ref<Mesh> Combine(std::span<const Piece> pieces);
    /// Shared by everything that asks for the same; not to be changed.
    static Ref<Mesh> OfPrimitive(EPrimitive shape);
    static Ref<Mesh> OfParts(std::span<const ModelPart> parts);

    const Geometry& Shape() const { return _Shape; }
    int VertexCount() const { return static_cast<int>(_Shape.Vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return _Shape.Vertices; }
    const std::vector<Vector3>& Normals() const { return _Shape.Normals; }
    const std::vector<Color>& Colors() const { return _Shape.Colors; }
    const std::vector<Vector2>& Uvs() const { return _Shape.Uvs; }
    /// Empty for a sub-mesh that was never set.
    std::span<const int> Triangles(int subMesh = 0) const;

    void SetVertices(std::vector<Vector3> vertices) { Edit().Vertices = std::move(vertices); }
    void SetNormals(std::vector<Vector3> normals) { Edit().Normals = std::move(normals); }
    void SetColors(std::vector<Color> colors) { Edit().Colors = std::move(colors); }
    void SetUvs(std::vector<Vector2> uvs) { Edit().Uvs = std::move(uvs); }
    /// Every index must name a vertex that is already there. Also recalculates the bounds.
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    /// For changes in place, which must leave the triangles fitting the vertices. Not to be kept.
    Geometry& Edit();

    void SetParts(const std::vector<ModelPart>& parts);
    void Clear();

    /// In the mesh's own space. Moving vertices does not change them until they are recalculated.
    Bounds GetBounds() const { return _Bounds; }
    void RecalculateBounds() { _Bounds = _Shape.CalculateBounds(); }
    void RecalculateNormals() { Edit().RecalculateNormals(); }

    /// No two meshes, and no two states of one mesh, have the same.
    std::uint64_t Revision() const { return _Revision; }

private:
    static std::uint64_t NextRevision();
    void BindRigidly(std::span<const ModelPart> parts);

    Geometry _Shape;
    Bounds _Bounds;
    std::uint64_t _Revision = NextRevision();
};

} // namespace Engine
