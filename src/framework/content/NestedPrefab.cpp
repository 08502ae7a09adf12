/*
 * Keeps one copy of a referenced template, or the root of an additively loaded scene, under the
 * holder's object. A refresh drops a copy that no longer matches and then takes one of two paths:
 * a template is copied at once, while a scene's root is searched for over the following frames.
 * Both paths end in the same initialisation, which attaches the marker, applies layer and animator
 * modes and places the copy. The load is tracked beside the marker, so that replacing the copy or
 * destroying the holder gives it back.
 */
#include "framework/content/NestedPrefab.h"

#include "engine/content/AssetPath.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/FrameOrder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectExtensions.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr int SceneRootSearches = 3;

} // namespace

REFLECT(NestedPrefabInstance, type) {
    type.FIELD(Owner).FIELD(Prefab);
}

REFLECT(NestedPrefab, type) {
    type.FIELD(Prefab).FIELD(AnimatorUpdateMode).FIELD(AnimatorCullingMode).FIELD(Instance).FIELD(ApplyLayer);
    type.Order(FrameOrder::NestedTemplate);
}

void NestedPrefab::WhenCreated() {
    // A marker with another owner belongs to that holder's copy, so it is only forgotten here, not
    // destroyed.
    if (Instance && Instance->Owner != this) {
        Instance = nullptr;
    }
    // A copy of a holder brings its nested copy along, but not the load that keeps that one's assets alive.
    if (Instance && !AssetPath::IsScene(ContentManager::ToPath(Instance->Prefab))) {
        _Load = Instance->Prefab;
        ContentManager::Load<SceneObject>(_Load);
    }
    RefreshNestedPrefabInstance();
}

void NestedPrefab::WhenDestroyed() {
    // Only a copy that is no longer a direct child is destroyed explicitly; one still in place is
    // left to this object's own fate.
    if (Instance && Instance->GetTransform().Parent() != &GetTransform()) {
        DestroyInstance();
    }
    ReleaseLoad();
}

void NestedPrefab::RefreshNestedPrefabInstance() {
    // References compare by GUID without regard to case, so an unchanged asset keeps both its copy
    // and its load.
    if (Instance && Instance->Prefab == Prefab) {
        return;
    }
    DestroyInstance();
    if (Prefab.IsNullOrEmpty()) {
        return;
    }

    const std::string path = ContentManager::ToPath(Prefab);
    if (AssetPath::IsScene(path)) {
        const std::string sceneName(AssetPath::NameWithoutExtension(path));
        ContentManager::LoadSceneAdditive(sceneName);
        StartRoutine(FindAndInitializeSceneOnceReady(sceneName));
    } else {
        CopyTemplate();
    }
}

void NestedPrefab::DestroyInstance() {
    ReleaseLoad();
    if (const Ref<NestedPrefabInstance> marker = std::exchange(Instance, nullptr)) {
        Destroy(marker->GetSceneObject());
    }
}

void NestedPrefab::ReleaseLoad() {
    // Emptying the field while handing it over keeps a repeated call from giving the same load
    // back twice, as when the holder's destruction has already gone through DestroyInstance.
    ContentManager::Unload(std::exchange(_Load, WeakAssetReference::Empty));
}

void NestedPrefab::CopyTemplate() {
    // Not through the reference's cache, which would count no load for a second copy.
    const Ref<SceneObject> original = ContentManager::Load<SceneObject>(Prefab);
    // Noted before the null test, so that a request that yielded no object is handed back too.
    _Load = Prefab;
    if (!original) {
        return;
    }
    const Ref<SceneObject> copy = Instantiate(original, GetTransform().Position(), GetTransform().Rotation());
    copy->SetName(Strings::Replace(copy->Name(), "(Clone)", "(NestedPrefabInstance)"));
    InitializeNestedInstance(*copy, EKeep::World);
}

// The name is taken by value because the routine outlives the caller's local string.
Routine NestedPrefab::FindAndInitializeSceneOnceReady(std::string sceneName) {
    co_yield EndOfFrame;
    co_yield EndOfFrame;
    // The searches follow the second, third and fourth wait, and the error comes after the fifth
    // if none of them has set the marker.
    for (int search = 0; search < SceneRootSearches && !Instance; ++search) {
        InitializeNestedScene(sceneName);
        co_yield EndOfFrame;
    }
    if (!Instance) {
        Dbg::Error(this, "Could not find additive loaded Scene-Object!! Please verify the NestedPrefab! Does the "
                         "root-object in the scene have 'SceneRoot' as tag? Does it have the same name as the scene?");
    }
}

void NestedPrefab::InitializeNestedScene(const std::string& sceneName) {
    for (const Ref<SceneObject>& root : FindObjectsWithTag("SceneRoot")) {
        if (root->Name() != sceneName) {
            continue;
        }
        // Noted before the root is moved under this object, because the scene it came from is the
        // one to close afterwards.
        const Ref<Scene> scene = root->GetScene();
        // The new name keeps later searches from claiming this root again: "Hall" becomes "Hall
        // (NestedPrefabInstance)" and no longer matches "Hall".
        root->SetName(sceneName + " (NestedPrefabInstance)");
        _Load = Prefab;
        InitializeNestedInstance(*root, EKeep::Local);
        // Closing has to wait until the root has been moved out, and must not hit the holder's own
        // scene.
        if (scene && scene->Name() == sceneName && scene != GetSceneObject().GetScene()) {
            scene->Close();
        }
        return;
    }
}

void NestedPrefab::InitializeNestedInstance(SceneObject& copy, EKeep keep) {
    Instance = copy.AddComponent<NestedPrefabInstance>();
    Instance->Owner = this;
    Instance->Prefab = Prefab;
    if (ApplyLayer) {
        GameObjectExtensions::SetLayerRecursively(copy, GetSceneObject().Layer());
    }
    ApplyAnimatorModes(copy);

    Transform& transform = copy.GetTransform();
    // Keeping the world pose would change the local scale to preserve the size: under a parent
    // scaled by 2, a scale of 1 would become 0.5. Putting the old value back leaves it at 1, so
    // the copy grows with its parent.
    const Vector3 localScale = transform.LocalScale();
    transform.SetParent(GetTransform(), keep);
    transform.SetLocalScale(localScale);
    transform.SetPosition(GetTransform().Position());
    if (const Ref<RectTransform> rect = copy.GetComponent<RectTransform>()) {
        // Comes after the world position is set, so for a rect the zero offset from its anchors
        // wins.
        rect->SetAnchoredPosition(Vector2::Zero);
    }
    transform.SetAsFirstSibling();
}

void NestedPrefab::ApplyAnimatorModes(SceneObject& copy) const {
    const Ref<Animator> animator = copy.GetComponent<Animator>();
    if (!animator) {
        return;
    }
    animator->UpdateMode = AnimatorUpdateMode;
    animator->CullingMode = AnimatorCullingMode;

    // Only the first skinned mesh found is considered.
    const Ref<SkinnedMeshRenderer> skin = copy.GetComponentInChildren<SkinnedMeshRenderer>();
    if (skin && AnimatorCullingMode == EAnimatorCullingMode::AlwaysAnimate) {
        skin->UpdateWhenOffscreen = true;
    }
}

const std::vector<Ref<Renderer>>& NestedPrefab::Renderers() {
    const auto isGone = [](const Ref<Renderer>& renderer) { return !renderer; };
    if (_CachedRenderers.empty() || std::ranges::any_of(_CachedRenderers, isGone)) {
        _CachedRenderers = GetComponentsInChildren<Renderer>(EInactive::Include);
    }
    return _CachedRenderers;
}

void NestedPrefab::SetRendersColour(Color colour) {
    // The exchange stores the new colour and compares the old one. As the remembered colour starts
    // as white, a first call with white touches no material.
    if (std::exchange(_CurrentRendersColour, colour) == colour) {
        return;
    }
    for (const Ref<Renderer>& renderer : Renderers()) {
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            material->SetMainColor(colour);
        }
    }
}

void NestedPrefab::SetMaterialOverride(Ref<Material> material) {
    if (std::exchange(_MaterialOverride, material) == material) {
        return;
    }
    for (const Ref<Renderer>& renderer : Renderers()) {
        // The list keeps the renderer's slot count: with three slots, the material is passed three
        // times.
        renderer->SetSharedMaterials(std::vector(renderer->SharedMaterials().size(), material));
    }
}

} // namespace Vantreel
