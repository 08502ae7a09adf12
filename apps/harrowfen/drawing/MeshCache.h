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
    /// A bent world is drawn from a copy of the geometry with its long edges cut.
    void Draw(const DrawItem& item, bool isBent = false);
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
    struct DividedEntry {
        Entry Kept;
        /// Where each sub-mesh's indices start, and where the last one ends.
        std::vector<std::size_t> SubMeshStarts;
    };

    void Upload(GlMesh& mesh, const Geometry& geometry, GLenum usage);

    std::unordered_map<std::uint64_t, Entry> _Kept;
    /// By revision and the power of two of the placement's scale that the cut lengths allow for.
    std::map<std::pair<std::uint64_t, int>, DividedEntry> _Divided;
    GlMesh _Stream;
    GlMesh _Canvases;
    std::vector<GlVertex> _Vertices;
    std::vector<std::uint32_t> _Indices;
    int _Frame = 0;
};

} // namespace Host
