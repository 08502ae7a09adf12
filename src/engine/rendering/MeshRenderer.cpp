/*
 * Finds the mesh of a renderer and turns it into draw items. A rigid mesh is passed as it is, with
 * the object's matrix as its placement. A skinned one is first posed on the CPU into a buffer of
 * world-space vertices, for its bounds as well as for drawing. Without usable bone data a skinned
 * renderer falls back to the rigid way.
 */
#include "engine/rendering/MeshRenderer.h"

namespace Engine {

REFLECT(MeshFilter, type) {
    type.FIELD(SharedMesh);
}

REFLECT(ModelRenderer, type) {
    type.FIELD(_Shape).FIELD(_Size).FIELD(_Center).FIELD(_Rotation).FIELD(_Color).FIELD(_Parts);
}

REFLECT(MeshRenderer, type) {}

REFLECT(SkinnedMeshRenderer, type) {
    type.FIELD(Bones).FIELD(UpdateWhenOffscreen).FIELD(_Mesh);
}

namespace {

DrawItem RigidItem(const Mesh& mesh, const Transform& transform) {
    return {.Shape = &mesh.Shape(), .Revision = mesh.Revision(), .Placement = transform.LocalToWorldMatrix()};
}

} // namespace

Ref<Mesh> ModelRenderer::AuthoredMesh() const {
    // Built on the first request and then kept. The single shape, if there is one, is added behind
    // the listed parts, in a copy that leaves `_Parts` alone.
    if (!_Authored && (_Shape != EPrimitive::None || !_Parts.empty())) {
        std::vector<ModelPart> parts = _Parts;
        if (_Shape != EPrimitive::None) {
            parts.push_back(
                {.Shape = _Shape, .Size = _Size, .Center = _Center, .Rotation = _Rotation, .Color = _Color});
        }
        _Authored = Mesh::OfParts(parts);
    }
    return _Authored;
}

Ref<Mesh> MeshRenderer::GetMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    // A filter takes precedence even when its mesh is null, in which case nothing is drawn.
    return filter ? filter->SharedMesh : AuthoredMesh();
}

Bounds MeshRenderer::GetBounds() const {
    const Ref<Mesh> mesh = GetMesh();
    return ToWorld(mesh ? mesh->GetBounds() : Bounds());
}

void MeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (const Ref<Mesh> mesh = GetMesh()) {
        AddSubMeshes(RigidItem(*mesh, GetTransform()), items);
    }
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    const Ref<Mesh> mesh = SharedMesh();
    if (mesh && IsSkinned(*mesh)) {
        // Posed vertices are already in world space, so these bounds must not go through
        // `ToWorld`.
        return Pose(*mesh).CalculateBounds();
    }
    return ToWorld(mesh ? mesh->GetBounds() : Bounds());
}

void SkinnedMeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (const Ref<Mesh> mesh = SharedMesh()) {
        // The posed item needs no placement for the same reason. It points into this renderer's
        // buffer, which the next call of `Pose` overwrites.
        AddSubMeshes(IsSkinned(*mesh) ? DrawItem{.Shape = &Pose(*mesh)} : RigidItem(*mesh, GetTransform()), items);
    }
}

bool SkinnedMeshRenderer::IsSkinned(const Mesh& mesh) const {
    // `Pose` reads one weight entry for each vertex, so any other count must be ruled out here.
    return !Bones.empty() && std::ssize(mesh.BoneWeights) == mesh.VertexCount();
}

Matrix4x4 SkinnedMeshRenderer::PoseOf(const Mesh& mesh, int bone) const {
    // Vertices of a missing bone, or of one without a bind pose, move with the renderer's own
    // object.
    if (!Bones[bone] || bone >= std::ssize(mesh.BindPoses)) {
        return GetTransform().LocalToWorldMatrix();
    }
    // Read from the right: the bind pose takes a vertex into the bone's space, and the bone then
    // takes it to the world.
    return Bones[bone]->LocalToWorldMatrix() * mesh.BindPoses[bone];
}

const Geometry& SkinnedMeshRenderer::Pose(const Mesh& mesh) const {
    _Poses.clear();
    for (int bone = 0; bone < std::ssize(Bones); ++bone) {
        _Poses.push_back(PoseOf(mesh, bone));
    }

    const Geometry& rest = mesh.Shape();
    // Copying everything brings along the triangles, colours and UVs, which posing does not
    // change.
    _Posed = rest;
    // The mesh may have fewer normals than vertices, yet one is written for each vertex below.
    _Posed.Normals.resize(rest.Vertices.size());
    for (std::size_t vertex = 0; vertex < rest.Vertices.size(); ++vertex) {
        const BoneWeight& influences = mesh.BoneWeights[vertex];
        Vector3 position;
        Vector3 normal;
        for (int influence = 0; influence < BoneWeight::InfluenceCount; ++influence) {
            // Unused influences are skipped, so their bone index does not matter. A used one
            // outside `Bones` throws at `at`.
            if (const float weight = influences.Weights[influence]; weight > 0) {
                const Matrix4x4& pose = _Poses.at(influences.Bones[influence]);
                // A weighted mean: poses that put the vertex at x = 0 and x = 4, with weights 0.75
                // and 0.25, give x = 1. The weights are used as they are, so they must add up to
                // one.
                position += pose.MultiplyPoint3x4(rest.Vertices[vertex]) * weight;
                normal += pose.MultiplyVector(rest.NormalAt(vertex)) * weight;
            }
        }
        _Posed.Vertices[vertex] = position;
        _Posed.Normals[vertex] = normal;
    }
    return _Posed;
}

Ref<SceneObject> CreatePrimitive(EPrimitive shape) {
    const Ref<SceneObject> object = SceneObject::Create(EnumName(shape));
    // All primitives of one shape share this mesh, so changing it through one object would change
    // the others.
    object->AddComponent<MeshFilter>()->SharedMesh = Mesh::OfPrimitive(shape);
    object->AddComponent<MeshRenderer>();
    return object;
}

} // namespace Engine
