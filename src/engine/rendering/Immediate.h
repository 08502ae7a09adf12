#pragma once

#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

ENUM(EBatchKind, Lines, Triangles, Quads);

struct ImmediateVertex {
    Vector3 Position;
    Vector2 Uv;
    Color Tint = Color::White;
};

/// The vertices between one `Begin` and its `End`, with the state they were given in.
struct ImmediateBatch {
    EBatchKind Kind = EBatchKind::Triangles;
    std::vector<ImmediateVertex> Vertices;
    Matrix4x4 Placement = Matrix4x4::Identity;
    Matrix4x4 ViewProjection = Matrix4x4::Identity;
    /// Drawn in the unit square of the target rather than in the world.
    bool IsOrthographic = false;
    Ref<Material> Surface;
    /// The main colour and texture that the material had when it was activated.
    Color Tint = Color::White;
    Ref<Texture> Image;
};

/// Drawing vertex by vertex, unlit and blended, from a camera's post-render hook or from the overlay hook.
/// Vertices are in world space until `LoadOrtho`.
namespace Immediate {

/// These save and restore the projection as well as the placement.
void PushMatrix();
void PopMatrix();
/// From now on (0, 0) is the target's bottom left corner and (1, 1) its top right. Resets the placement.
void LoadOrtho();
void MultiplyMatrix(const Matrix4x4& matrix);

/// Activates a material for the batches that follow.
void SetMaterial(Ref<Material> material);

void Begin(EBatchKind kind);
/// Both hold for the vertices that follow.
void SetColor(Color color);
void SetUv(Vector2 uv);
void Vertex(Vector3 position);
void End();

void DrawMesh(const Mesh& mesh, const Matrix4x4& placement);
/// `area` is in screen pixels from the bottom left corner.
void DrawTexture(Rect area, Ref<Texture> texture);

/// What has been drawn since the cameras of the latest frame began.
std::span<const ImmediateBatch> Batches();

/// For the render loop: forgets the last frame's batches, and restores the initial state for each view.
void BeginFrame();
void BeginView(const Matrix4x4& viewProjection);

} // namespace Immediate

} // namespace Engine
