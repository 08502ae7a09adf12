#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/Transform.h"
#include "framework/content/WeakAssetReference.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vantreel {

class NestedPrefab;

/// Marks the copy that a `NestedPrefab` has made.
class NestedPrefabInstance final : public SceneBehaviour {
    REFLECTED(NestedPrefabInstance, SceneBehaviour);

public:
    Ref<NestedPrefab> Owner;
    /// What the copy was made from.
    WeakAssetReference Prefab;
};

/// Stands for another template, or for a scene's root: it loads that when it is created, and makes a copy of it its
/// own first child. Each copy holds one load of the content manager.
class NestedPrefab final : public SceneBehaviour {
    REFLECTED(NestedPrefab, SceneBehaviour);

public:
    WeakAssetReference Prefab;
    /// These two go to the animator on the copy's root.
    EAnimatorUpdateMode AnimatorUpdateMode = EAnimatorUpdateMode::Normal;
    EAnimatorCullingMode AnimatorCullingMode = EAnimatorCullingMode::CullUpdateTransforms;
    /// The marker on the present copy. A scene's root arrives some frames after it was asked for.
    Ref<NestedPrefabInstance> Instance;
    /// Gives the whole copy this object's layer.
    bool ApplyLayer = true;

    /// Builds the copy anew, unless it was made from `Prefab` already.
    void RefreshNestedPrefabInstance();
    void DestroyInstance();

    /// On and below this object, active or not. The list is kept until one of them is destroyed.
    const std::vector<Ref<Renderer>>& Renderers();
    /// Colours each renderer's own copies of its materials.
    void SetRendersColour(Color colour);
    Ref<Material> MaterialOverride() const { return _MaterialOverride; }
    /// Puts the material into every slot of every renderer.
    void SetMaterialOverride(Ref<Material> material);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void CopyTemplate();
    Routine FindAndInitializeSceneOnceReady(std::string sceneName);
    void InitializeNestedScene(const std::string& sceneName);
    void InitializeNestedInstance(SceneObject& copy, EKeep keep);
    void ApplyAnimatorModes(SceneObject& copy) const;
    void ReleaseLoad();

    /// The load that the present copy holds, if it holds one.
    WeakAssetReference _Load;
    Ref<Material> _MaterialOverride;
    Color _CurrentRendersColour = Color::White;
    std::vector<Ref<Renderer>> _CachedRenderers;
};

} // namespace Vantreel
