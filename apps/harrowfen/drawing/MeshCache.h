#pragma once

#include <unordered_map>
#include <vector>

#include "engine/rendering/Immediate.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/ui/UIDrawList.h"
#include "harrowfen/drawing/GlObjects.h"

namespace Host {

/// Puts the engine's geometry on the graphics device, and keeps what does not change from frame to frame.
class MeshCache {
public:
    void Draw(const DrawItem& item);
    void Draw(const ImmediateBatch& batch);
    /// A square that covers clip space.
    void DrawFullTarget();

    void Upload(const UIDrawList& list);
    /// A command of the list that was uploaded last.
    void Draw(const UIDrawCommand& command) const;

    /// Drops what has not been drawn for a while.
    void EndFrame();

private:
    struct Entry {
        GlMesh Mesh;
        int LastUse = 0;
    };

    void Upload(GlMesh& mesh, const Geometry& geometry, GLenum usage);

    std::unordered_map<std::uint64_t, Entry> _Kept;
    GlMesh _Stream;
    GlMesh _Canvases;
    std::vector<GlVertex> _Vertices;
    std::vector<std::uint32_t> _Indices;
    int _Frame = 0;
};

} // namespace Host
