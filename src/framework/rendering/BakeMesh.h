#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Mesh;
} // namespace Engine

namespace Vantreel {

/// Merges the meshes on and below its object that wear the first one's material into one, soon after its creation.
class BakeMesh final : public SceneBehaviour {
    REFLECTED(BakeMesh, SceneBehaviour);

public:
    /// Bakes one object a frame, the latest first. It dies with its scene.
    class BakeMeshManager final : public SceneBehaviour {
        REFLECTED(BakeMeshManager, SceneBehaviour);

    public:
        static BakeMeshManager& Instance();

        void Add(BakeMesh& baker) { _Bakers.emplace_back(baker); }

    private:
        void WhenUpdated() override;

        std::vector<Ref<BakeMesh>> _Bakers;
    };

    /// Stays on a baked object, so that the merged mesh ends with it.
    class MergedMeshOwner final : public SceneBehaviour {
        REFLECTED(MergedMeshOwner, SceneBehaviour);

    public:
        Ref<Mesh> Merged;

    private:
        void WhenDestroyed() override;
    };

    /// Merges now, and removes this component. An object that itself wears several materials is left as it is.
    void Bake();

private:
    void WhenCreated() override;
};

} // namespace Vantreel
