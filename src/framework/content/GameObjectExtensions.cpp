/*
 * Sets a layer or hide flags on an object first and then, by recursion through its transform's
 * children, on everything below it, and points an object's nested prefab holder at a reference.
 */
#include "framework/content/GameObjectExtensions.h"

#include "framework/content/NestedPrefab.h"

namespace Vantreel::GameObjectExtensions {

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Transform* child : object.GetTransform().ChildrenInPlace()) {
        SetLayerRecursively(child->GetSceneObject(), layer);
    }
}

void SetHideFlagsRecursively(SceneObject& object, EHideFlags flags) {
    object.SetHideFlags(flags);
    for (const Transform* child : object.GetTransform().ChildrenInPlace()) {
        SetHideFlagsRecursively(child->GetSceneObject(), flags);
    }
}

Ref<NestedPrefab> NestedPrefabComponent(SceneObject& object, const WeakAssetReference& reference) {
    const Ref<NestedPrefab> holder = object.GetOrAddComponent<NestedPrefab>();
    // The reference has to be in place before the refresh, which compares it with what the present
    // copy was made from.
    holder->Prefab = reference;
    holder->RefreshNestedPrefabInstance();
    return holder;
}

} // namespace Vantreel::GameObjectExtensions
