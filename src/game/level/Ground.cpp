/*
 * Whenever the ground is enabled, gathers its numbered child renderers into three parallel lists,
 * indexed by the number in the child's name, and makes itself Ground::Instance.
 */
#include "game/level/Ground.h"

#include "engine/physics/Collider.h"
#include "engine/text/Strings.h"
#include "framework/core/ResetStatics.h"
#include "game/EngineLayers.h"

namespace Vantreel {

REFLECT(Ground, type) {
    type.FIELD(MeshRenderers).FIELD(Meshes).FIELD(ColliderMeshes);
}

RESET_STATIC(SceneUnload, Ground::Instance);

void Ground::WhenEnabled() {
    GetSceneObject().SetLayer(EngineLayers::RagdollCollision);
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const std::optional<int> index = Strings::TryParseInt(renderer->Name());
        // With 4 renderers only the numbers 0 to 3 count, which keeps one large number from
        // swelling the lists.
        if (index && *index >= 0 && *index < std::ssize(renderers)) {
            AddTile(*index, *renderer);
        }
    }
    Instance = this;
}

void Ground::AddTile(std::size_t index, MeshRenderer& renderer) {
    // The lists only grow here, and all three get the same length so that one tile number serves
    // them all.
    const std::size_t count = std::max(MeshRenderers.size(), index + 1);
    MeshRenderers.resize(count);
    Meshes.resize(count);
    ColliderMeshes.resize(count);

    MeshRenderers[index] = renderer;
    Meshes[index] = renderer.GetMesh();
    const Ref<MeshCollider> collider = renderer.GetComponent<MeshCollider>();
    if (collider && collider->SharedMesh() != Meshes[index]) {
        ColliderMeshes[index] = collider->SharedMesh();
    }
}

} // namespace Vantreel
