/*
 * Turns shapes, immediate batches and canvas lists into vertices of one layout and draws them. A
 * shape with a revision is uploaded once and found again by that number, while revision 0 means
 * that it goes through the shared stream mesh at every draw. Bent shapes are divided first and
 * kept apart from the plain ones. Every upload rebuilds the same scratch lists, so nothing in them
 * outlasts the next one. `EndFrame` advances the count by which unused meshes are dropped.
 */
#include "harrowfen/drawing/MeshCache.h"

#include "engine/rendering/Geometry.h"
#include "engine/rendering/WorldCurvature.h"

namespace Host {
namespace {

constexpr int FramesKeptUnused = 120;
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::uint32_t QuadCorners = 4;
/// In metres of the world. The drawn surface then lies at most a few centimetres inside the bend.
constexpr float LongestBentEdge = 5;
constexpr int LargestScaleStep = 16;

/// The least power of two that the placement scales no axis beyond, from 1 up.
int ScaleStepOf(const Matrix4x4& placement) {
    const float scale = std::max({placement.MultiplyVector(Vector3::Right).Magnitude(),
                                  placement.MultiplyVector(Vector3::Up).Magnitude(),
                                  placement.MultiplyVector(Vector3::Forward).Magnitude()});
    // Returns the exponent: a scale of 3 gives 2, for a factor of 4. The longest edge is then 5 /
    // 4 = 1.25 in the shape's own units, or 3.75 once placed, within the limit of 5. Scales up to
    // 1 give 0.
    return scale > 1 ? std::min(static_cast<int>(std::ceil(std::log2(scale))), LargestScaleStep) : 0;
}

std::vector<std::size_t> SubMeshStartsOf(const Geometry& shape) {
    std::vector<std::size_t> starts{0};
    for (const std::vector<int>& triangles : shape.SubMeshes) {
        // There is one more start than there are submeshes, so the last one has an end too: sizes
        // of 6 and 9 give 0, 6, 15.
        starts.push_back(starts.back() + triangles.size());
    }
    return starts;
}

void DrawSubMesh(const GlMesh& mesh, std::span<const std::size_t> starts, int subMesh) {
    mesh.Draw(GL_TRIANGLES, starts[subMesh], starts[subMesh + 1] - starts[subMesh]);
}

} // namespace

void MeshCache::Draw(const DrawItem& item, bool isBent) {
    if (isBent) {
        const int step = ScaleStepOf(item.Placement);
        const float longestEdge = LongestBentEdge / std::exp2(static_cast<float>(step));
        if (item.Revision == 0) {
            const Geometry divided = WorldCurvature::Divide(*item.Shape, longestEdge);
            Upload(_Stream, divided, GL_STREAM_DRAW);
            return DrawSubMesh(_Stream, SubMeshStartsOf(divided), item.SubMesh);
        }
        // The step is part of the key because a larger placement needs finer pieces. Whole steps
        // let placements of similar scale share one division.
        const auto [entry, isNew] = _Divided.try_emplace({item.Revision, step});
        DividedEntry& divided = entry->second;
        divided.Kept.LastUse = _Frame;
        // A kept mesh is not compared with the shape again, so changed geometry needs a new
        // revision to be seen.
        if (isNew) {
            const Geometry shape = WorldCurvature::Divide(*item.Shape, longestEdge);
            Upload(divided.Kept.Mesh, shape, GL_STATIC_DRAW);
            // Dividing can change the number of indices, so the starts must come from the divided
            // shape and not from `item.Shape`.
            divided.SubMeshStarts = SubMeshStartsOf(shape);
        }
        return DrawSubMesh(divided.Kept.Mesh, divided.SubMeshStarts, item.SubMesh);
    }
    GlMesh* mesh = &_Stream;
    if (item.Revision == 0) {
        Upload(_Stream, *item.Shape, GL_STREAM_DRAW);
    } else {
        const auto [entry, isNew] = _Kept.try_emplace(item.Revision);
        entry->second.LastUse = _Frame;
        mesh = &entry->second.Mesh;
        if (isNew) {
            Upload(*mesh, *item.Shape, GL_STATIC_DRAW);
        }
    }

    std::size_t firstIndex = 0;
    // `Upload` lays the submeshes end to end, so the sizes of the earlier ones add up to the first
    // index.
    for (int earlier = 0; earlier < item.SubMesh; ++earlier) {
        firstIndex += item.Shape->SubMeshes[earlier].size();
    }
    mesh->Draw(GL_TRIANGLES, firstIndex, item.Shape->SubMeshes[item.SubMesh].size());
}

void MeshCache::Draw(const ImmediateBatch& batch) {
    _Vertices.clear();
    for (const ImmediateVertex& vertex : batch.Vertices) {
        _Vertices.push_back({.Position = vertex.Position, .Uv = vertex.Uv, .Color = Color32(vertex.Tint)});
    }
    if (batch.Kind == EBatchKind::Quads) {
        _Indices.clear();
        // Corners left over from an incomplete quad are dropped: 10 vertices make two quads, and
        // the second uses 4, 5, 6, 4, 6, 7.
        for (std::uint32_t first = 0; first + QuadCorners <= _Vertices.size(); first += QuadCorners) {
            for (const std::uint32_t corner : QuadIndices) {
                _Indices.push_back(first + corner);
            }
        }
    } else {
        _Indices.resize(_Vertices.size());
        std::iota(_Indices.begin(), _Indices.end(), 0);
    }
    _Stream.Upload(_Vertices, _Indices, GL_STREAM_DRAW);
    _Stream.Draw(batch.Kind == EBatchKind::Lines ? GL_LINES : GL_TRIANGLES, 0, _Indices.size());
}

void MeshCache::DrawFullTarget() {
    _Vertices.clear();
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // Maps 0..1 to the -1..1 of clip space, so the corner (0, 1) lands on (-1, 1). This fills
        // the target only if the program's matrix leaves positions alone.
        _Vertices.push_back({.Position = Vector3(corner * 2 - Vector2::One), .Uv = corner, .Color = {255, 255, 255}});
    }
    _Stream.Upload(_Vertices, QuadIndices, GL_STREAM_DRAW);
    _Stream.Draw(GL_TRIANGLES, 0, QuadIndices.size());
}

void MeshCache::Upload(const UIDrawList& list) {
    _Vertices.clear();
    for (const UIVertex& vertex : list.Vertices) {
        _Vertices.push_back({.Position = Vector3(vertex.Position), .Uv = vertex.Uv, .Color = Color32(vertex.Tint)});
    }
    // Canvases have a mesh of their own, so drawing through the stream between two commands does
    // not overwrite them. The list must be uploaded before its commands are drawn, and the next
    // list replaces it.
    _Canvases.Upload(_Vertices, list.Indices, GL_STREAM_DRAW);
}

void MeshCache::Draw(const UIDrawCommand& command) const {
    _Canvases.Draw(GL_TRIANGLES, command.FirstIndex, command.IndexCount);
}

void MeshCache::EndFrame() {
    ++_Frame;
    // A mesh last drawn in frame 10 stays through 130 and goes when the count reaches 131.
    std::erase_if(_Kept, [this](const auto& kept) { return _Frame - kept.second.LastUse > FramesKeptUnused; });
    std::erase_if(_Divided, [this](const auto& kept) { return _Frame - kept.second.Kept.LastUse > FramesKeptUnused; });
}

void MeshCache::Upload(GlMesh& mesh, const Geometry& geometry, GLenum usage) {
    _Vertices.clear();
    for (std::size_t vertex = 0; vertex < geometry.Vertices.size(); ++vertex) {
        _Vertices.push_back({geometry.Vertices[vertex], geometry.NormalAt(vertex), geometry.UvAt(vertex),
                             Color32(geometry.ColorAt(vertex))});
    }
    _Indices.clear();
    for (const std::vector<int>& triangles : geometry.SubMeshes) {
        // A mesh may have lost vertices since its triangles were set; a stray index collapses onto the first vertex.
        for (const int index : triangles) {
            _Indices.push_back(std::cmp_less(index, _Vertices.size()) ? index : 0);
        }
    }
    mesh.Upload(_Vertices, _Indices, usage);
}

} // namespace Host
