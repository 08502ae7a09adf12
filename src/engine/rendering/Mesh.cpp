/*
 * Builds and changes the geometry that renderers share. Changes to the shape go through `Edit`,
 * which gives the mesh a new revision, while the bounds are a stored result that must be
 * recalculated afterwards. Models made of parts are cached under a key of numbers, so equal
 * requests receive the same mesh.
 */
#include "engine/rendering/Mesh.h"

#include "engine/json/Json.h"

namespace Engine {

REFLECT(BoneWeight, type) {
    type.FIELD(Bones).FIELD(Weights);
}

REFLECT(Mesh, type) {
    type.FIELD(_Shape).FIELD(_Bounds).FIELD(BoneWeights).FIELD(BindPoses).Shorthand("Parts", &Mesh::SetParts);
    type.AfterLoad(&Mesh::RecalculateBounds);
}

namespace {

/// Equal exactly for lists that describe the same model.
std::vector<float> KeyOf(std::span<const ModelPart> parts) {
    std::vector<float> key;
    for (const ModelPart& part : parts) {
        const auto shape = static_cast<float>(part.Shape);
        const auto bone = static_cast<float>(part.Bone.value_or(-1));
        // Each part adds 16 numbers, four here and twelve below, so the key's length tells how
        // many parts there are. The flag tells a part without a size from one whose size is zero.
        key.insert(key.end(), {shape, bone, part.Size ? 1.0f : 0.0f, part.Color.a});
        for (const Vector3 vector :
             {part.Size.value_or(Vector3::Zero), part.Center, part.Rotation, part.Color.ToVector4().XYZ()}) {
            key.insert(key.end(), {vector.x, vector.y, vector.z});
        }
    }
    return key;
}

} // namespace

bool ReadContent(Matrix4x4& value, const Json& json, ContentReader& reader) {
    if (!json.IsArray() || json.Size() != value.Columns.size()) {
        return false;
    }
    for (std::size_t column = 0; column < value.Columns.size(); ++column) {
        // If a column fails, those before it have already been written to `value`.
        if (!ReadContent(value.Columns[column], json.At(column), reader)) {
            return false;
        }
    }
    return true;
}

Ref<Mesh> Mesh::Create(std::string name) {
    const Ref<Mesh> mesh = DataAsset::Create<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

Ref<Mesh> Mesh::Combine(std::span<const Piece> pieces) {
    Geometry combined;
    for (const Piece& piece : pieces) {
        combined.Append(piece.Source->_Shape, piece.SubMesh, piece.Placement);
    }
    const Ref<Mesh> mesh = Create();
    mesh->Edit() = std::move(combined);
    mesh->RecalculateBounds();
    return mesh;
}

Ref<Mesh> Mesh::OfPrimitive(EPrimitive shape) {
    return OfParts(std::array{ModelPart{.Shape = shape}});
}

Ref<Mesh> Mesh::OfParts(std::span<const ModelPart> parts) {
    static std::map<std::vector<float>, Ref<Mesh>> shared;
    // A new key gives a null entry, which is filled once and then shared by all who ask for the
    // same parts.
    Ref<Mesh>& mesh = shared[KeyOf(parts)];
    if (!mesh) {
        mesh = Create(parts.size() == 1 ? EnumName(parts.front().Shape) : "Model");
        mesh->SetParts({parts.begin(), parts.end()});
    }
    return mesh;
}

std::span<const int> Mesh::Triangles(int subMesh) const {
    return subMesh >= 0 && subMesh < std::ssize(_Shape.SubMeshes) ? _Shape.SubMeshes[subMesh] : std::span<const int>();
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    const auto isStray = [this](int index) { return index < 0 || index >= VertexCount(); };
    // Checked before anything is changed, so a refused call leaves the mesh as it was. With 4
    // vertices, {0, 1, 4} is refused, as the highest index is 3.
    if (subMesh < 0 || indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
        throw ArgumentError("The triangles do not fit the vertices of mesh '" + Name() + "'.");
    }
    std::vector<std::vector<int>>& subMeshes = Edit().SubMeshes;
    // Grows but never shrinks the list: setting sub-mesh 2 of a mesh that has one leaves an empty
    // sub-mesh 1 between them.
    subMeshes.resize(std::max<std::size_t>(subMeshes.size(), subMesh + 1));
    subMeshes[subMesh] = std::move(indices);
    RecalculateBounds();
}

void Mesh::SetParts(const std::vector<ModelPart>& parts) {
    // Old weights and bind poses must go first, because `BindRigidly` appends to them.
    Clear();
    Edit() = BuildModel(parts);
    RecalculateBounds();
    if (std::ranges::any_of(parts, [](const ModelPart& part) { return part.Bone.has_value(); })) {
        BindRigidly(parts);
    }
}

// Ties every vertex of a part fully to one bone. The weights are added part by part, so they rely
// on `BuildModel` laying out the vertices in the same order.
void Mesh::BindRigidly(std::span<const ModelPart> parts) {
    for (const ModelPart& part : parts) {
        // Once any part names a bone, those without one follow bone 0.
        const int bone = std::max(part.Bone.value_or(0), 0);
        BoneWeights.insert(BoneWeights.end(), part.Primitive().Vertices.size(), {.Bones = {bone}, .Weights = {1}});
        // Makes room up to the highest bone: bone 3 alone gives four poses. Identity means that
        // the vertices are taken as already being in the bone's space.
        BindPoses.resize(std::max<std::size_t>(BindPoses.size(), bone + 1), Matrix4x4::Identity);
    }
}

void Mesh::Clear() {
    Edit() = {};
    BoneWeights.clear();
    BindPoses.clear();
    _Bounds = {};
}

std::uint64_t Mesh::NextRevision() {
    // One counter serves all meshes, and 0 is never handed out.
    static std::uint64_t latest = 0;
    return ++latest;
}

Geometry& Mesh::Edit() {
    // The revision changes on the call, not on the write, so writing later through a kept
    // reference would go unnoticed.
    _Revision = NextRevision();
    return _Shape;
}

} // namespace Engine
