/*
 * Replaces the meshes under an object by a single combined one, a little at a time. A new baker
 * queues itself with a shared manager, whose update takes one baker from the queue and runs it.
 * Baking gathers the matching meshes, strips their renderers, shows the result on the baker's own
 * object and then removes the baker.
 */
#include "framework/rendering/BakeMesh.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {
namespace {

// Empties when the manager's object is destroyed, so the next call of `Instance` makes another.
Ref<BakeMesh::BakeMeshManager> manager;

bool HasSeveralMaterials(const MeshRenderer& renderer) {
    return renderer.SharedMaterials().size() > 1;
}

// The renderer is read again after it was passed to `Destroy`, here and at the end of `Bake`, so
// destruction has to take effect later. An object that still has children or a collider is kept.
void RemoveMerged(MeshRenderer& renderer) {
    Destroy(renderer.GetComponent<MeshFilter>());
    Destroy(renderer);
    if (renderer.GetTransform().ChildCount() == 0 && !renderer.GetComponent<Collider>()) {
        ContentManager::Destroy(renderer.GetSceneObject());
    }
}

void ShowMerged(SceneObject& object, Ref<Mesh> merged, const MeshRenderer& pattern) {
    // The owner component ties the new mesh to the object's lifetime.
    object.AddComponent<BakeMesh::MergedMeshOwner>()->Merged = merged;
    object.GetOrAddComponent<MeshFilter>()->SharedMesh = merged;

    MeshRenderer& renderer = *object.GetOrAddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(pattern.SharedMaterial());
    renderer.ReceivesShadows = pattern.ReceivesShadows;
    renderer.CastsShadows = pattern.CastsShadows;
}

} // namespace

REFLECT(BakeMesh, type) {}
REFLECT(BakeMesh::BakeMeshManager, type) {}
REFLECT(BakeMesh::MergedMeshOwner, type) {}

BakeMesh::BakeMeshManager& BakeMesh::BakeMeshManager::Instance() {
    if (!manager) {
        manager = SceneObject::Create("zzz_BakeMeshManager")->AddComponent<BakeMeshManager>();
    }
    return *manager;
}

void BakeMesh::BakeMeshManager::WhenUpdated() {
    // Bakers whose objects were destroyed while they waited are dropped first.
    std::erase(_Bakers, nullptr);
    if (!_Bakers.empty()) {
        const Ref<BakeMesh> baker = _Bakers.back();
        // Removed before it bakes, so a baker that finds nothing to do is not tried again.
        _Bakers.pop_back();
        baker->Bake();
    }
}

void BakeMesh::MergedMeshOwner::WhenDestroyed() {
    Destroy(Merged);
}

void BakeMesh::WhenCreated() {
    BakeMeshManager::Instance().Add(*this);
}

void BakeMesh::Bake() {
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>();
    const Ref<MeshRenderer> own = GetComponent<MeshRenderer>();
    // Showing the result sets a single material, which would lose the others of this object. The
    // component stays in this case.
    if (renderers.empty() || (own && HasSeveralMaterials(*own))) {
        return;
    }

    const MeshRenderer& first = *renderers.front();
    const Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    std::vector<Mesh::Piece> pieces;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Ref<Mesh> mesh = renderer->GetMesh();
        // A renderer that is skipped here keeps its mesh and goes on drawing by itself.
        if (!mesh || HasSeveralMaterials(*renderer) || renderer->SharedMaterial() != first.SharedMaterial()) {
            continue;
        }
        // Goes from the piece's space through the world into this object's space. With the object
        // unrotated and unscaled at x = 10, a piece at x = 12 ends up at 2.
        pieces.push_back({.Source = mesh, .Placement = toLocal * renderer->GetTransform().LocalToWorldMatrix()});
        // The object's own renderer stays, because it will show the merged mesh.
        if (renderer != own) {
            RemoveMerged(*renderer);
        }
    }

    const Ref<Mesh> merged = Mesh::Combine(pieces);
    merged->SetName(first.Name() + " (combined)");
    ShowMerged(GetSceneObject(), merged, first);
    Destroy(this);
}

} // namespace Vantreel
