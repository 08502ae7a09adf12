#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

/// Holds the mesh that the `MeshRenderer` on its object draws.
class MeshFilter final : public Component {
    REFLECTED(MeshFilter, Component);

public:
    Ref<Mesh> SharedMesh;
};

/// A renderer whose mesh content can describe in place: as one primitive ("Shape", "Size", "Center", "Rotation",
/// "Color"), as a list of "Parts", or both.
class ModelRenderer : public Renderer {
    REFLECTED(ModelRenderer, Renderer);

protected:
    ModelRenderer() : Renderer(Shader::Lit()) {}

    /// Empty when nothing was authored.
    Ref<Mesh> AuthoredMesh() const;

private:
    EPrimitive _Shape = EPrimitive::None;
    std::optional<Vector3> _Size;
    Vector3 _Center;
    Vector3 _Rotation;
    Color _Color = Color::White;
    std::vector<ModelPart> _Parts;
    mutable Ref<Mesh> _Authored;
};

/// Draws a rigid mesh at its object.
class MeshRenderer final : public ModelRenderer {
    REFLECTED(MeshRenderer, ModelRenderer);

public:
    /// The mesh of the object's `MeshFilter` or, without one, the authored one.
    Ref<Mesh> GetMesh() const;

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;
};

/// Draws a mesh whose vertices follow bones. Without bones or weights it is as rigid as any other.
class SkinnedMeshRenderer final : public ModelRenderer {
    REFLECTED(SkinnedMeshRenderer, ModelRenderer);

public:
    std::vector<Ref<Transform>> Bones;
    /// Kept for the game to read; the bounds always follow the bones.
    bool UpdateWhenOffscreen = false;

    Ref<Mesh> SharedMesh() const { return _Mesh ? _Mesh : AuthoredMesh(); }
    void SetSharedMesh(Ref<Mesh> mesh) { _Mesh = mesh; }

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    bool IsSkinned(const Mesh& mesh) const;
    Matrix4x4 PoseOf(const Mesh& mesh, int bone) const;
    /// The mesh in world space as the bones stand now.
    const Geometry& Pose(const Mesh& mesh) const;

    Ref<Mesh> _Mesh;
    mutable Geometry _Posed;
    mutable std::vector<Matrix4x4> _Poses;
};

/// A new object, named after the shape, with a `MeshFilter` and a `MeshRenderer` but no collider.
Ref<SceneObject> CreatePrimitive(EPrimitive shape);

} // namespace Engine
