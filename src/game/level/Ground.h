#pragma once

#include "engine/rendering/MeshRenderer.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The level's ground, whose tiles are the children that have a number for a name.
class Ground final : public SceneBehaviour {
    REFLECTED(Ground, SceneBehaviour);

public:
    /// The one enabled last.
    static inline Ref<Ground> Instance;

    /// By tile number, with gaps.
    std::vector<Ref<MeshRenderer>> MeshRenderers;
    std::vector<Ref<Mesh>> Meshes;
    /// Only where a tile collides with another mesh than it shows.
    std::vector<Ref<Mesh>> ColliderMeshes;

private:
    void WhenEnabled() override;
    void AddTile(std::size_t index, MeshRenderer& renderer);
};

} // namespace Vantreel
