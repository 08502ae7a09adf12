/*
 * Records what is drawn vertex by vertex as batches, and hands each one that has vertices to
 * `Graphics::Submit` when it ends. The pen holds the current state. `Begin` copies its matrices
 * and material into the open batch, so changing them afterwards affects only later batches, while
 * colour and UV are copied with each vertex. `BeginFrame` forgets the finished batches and
 * `BeginView` resets the pen. The state is shared by the whole program.
 */
#include "engine/rendering/Immediate.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/Screen.h"

namespace Engine::Immediate {
namespace {

struct Matrices {
    Matrix4x4 Placement = Matrix4x4::Identity;
    Matrix4x4 ViewProjection = Matrix4x4::Identity;
    bool IsOrthographic = false;
};

/// What the next vertex and the next batch are drawn with.
struct Pen {
    Matrices Space;
    ImmediateVertex NextVertex;
    Ref<Material> Surface;
    Color Tint = Color::White;
    Ref<Texture> Image;
    bool IsInBatch = false;
};

Pen CurrentPen;
std::vector<Matrices> SavedMatrices;
/// Batches beyond `FinishedCount` are kept for their memory; the first of them is the open one.
std::vector<ImmediateBatch> Recorded;
std::size_t FinishedCount = 0;

// The open batch sits just behind the finished ones, so `Begin` must make sure that this element
// exists before it sets the flag.
ImmediateBatch& OpenBatch() {
    if (!CurrentPen.IsInBatch) {
        throw InvalidOperationError("No batch has begun.");
    }
    return Recorded[FinishedCount];
}

} // namespace

void PushMatrix() {
    SavedMatrices.push_back(CurrentPen.Space);
}

void PopMatrix() {
    if (SavedMatrices.empty()) {
        throw InvalidOperationError("No matrix was pushed.");
    }
    CurrentPen.Space = SavedMatrices.back();
    SavedMatrices.pop_back();
}

void LoadOrtho() {
    CurrentPen.Space = {.ViewProjection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1), .IsOrthographic = true};
}

void MultiplyMatrix(const Matrix4x4& matrix) {
    // Multiplied from the right, so the newest matrix acts on a vertex first and the earlier ones
    // act on its result.
    CurrentPen.Space.Placement *= matrix;
}

void SetMaterial(Ref<Material> material) {
    CurrentPen.Tint = material->MainColor();
    CurrentPen.Image = material->MainTexture();
    CurrentPen.Surface = material;
}

void Begin(EBatchKind kind) {
    if (CurrentPen.IsInBatch) {
        throw InvalidOperationError("The last batch has not ended.");
    }
    // A new element is needed only when all the kept ones are in use. If the last frame left three
    // batches, the first three of this frame reuse them, along with their vertex memory.
    if (FinishedCount == Recorded.size()) {
        Recorded.emplace_back();
    }
    CurrentPen.IsInBatch = true;
    ImmediateBatch& batch = OpenBatch();
    batch.Kind = kind;
    batch.Vertices.clear();
    batch.Placement = CurrentPen.Space.Placement;
    batch.ViewProjection = CurrentPen.Space.ViewProjection;
    batch.IsOrthographic = CurrentPen.Space.IsOrthographic;
    batch.Surface = CurrentPen.Surface;
    batch.Tint = CurrentPen.Tint;
    batch.Image = CurrentPen.Image;
}

void SetColor(Color color) {
    CurrentPen.NextVertex.Tint = color;
}

void SetUv(Vector2 uv) {
    CurrentPen.NextVertex.Uv = uv;
}

void Vertex(Vector3 position) {
    CurrentPen.NextVertex.Position = position;
    OpenBatch().Vertices.push_back(CurrentPen.NextVertex);
}

void End() {
    const ImmediateBatch& batch = OpenBatch();
    CurrentPen.IsInBatch = false;
    // An empty batch is not counted, so the next `Begin` takes the same element again.
    if (batch.Vertices.empty()) {
        return;
    }
    ++FinishedCount;
    Graphics::Submit(batch);
}

void DrawMesh(const Mesh& mesh, const Matrix4x4& placement) {
    const Geometry& shape = mesh.Shape();
    Begin(EBatchKind::Triangles);
    ImmediateBatch& batch = OpenBatch();
    // Changes the batch's copy of the placement, so the pen keeps its own and nothing has to be
    // restored.
    batch.Placement *= placement;
    for (const std::vector<int>& triangles : shape.SubMeshes) {
        for (const int vertex : triangles) {
            // Batches have no indices, so shared vertices are repeated: a square of 4 vertices and
            // 6 indices adds 6.
            batch.Vertices.push_back({shape.Vertices.at(vertex), shape.UvAt(vertex), shape.ColorAt(vertex)});
        }
    }
    End();
}

void DrawTexture(Rect area, Ref<Texture> texture) {
    // A fresh pen keeps the caller's matrices, material and colour out of the picture. The whole
    // pen is put back at the end.
    const Pen saved = std::exchange(CurrentPen, {.Image = texture});
    LoadOrtho();
    // Turns pixels into shares of the screen: on 800 by 600, (400, 300) becomes (0.5, 0.5).
    MultiplyMatrix(Matrix4x4::Scale({1 / Screen::Size().x, 1 / Screen::Size().y, 1}));
    Begin(EBatchKind::Quads);
    // The corners go around the rectangle, and each serves both as UV and as a share of the area.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        SetUv(corner);
        Vertex(Vector3(area.Min() + Vector2::Scale(area.Size(), corner)));
    }
    End();
    CurrentPen = saved;
}

std::span<const ImmediateBatch> Batches() {
    return std::span(Recorded).first(FinishedCount);
}

void BeginFrame() {
    FinishedCount = 0;
}

void BeginView(const Matrix4x4& viewProjection) {
    CurrentPen = {.Space = {.ViewProjection = viewProjection}};
    SavedMatrices.clear();
}

} // namespace Engine::Immediate
