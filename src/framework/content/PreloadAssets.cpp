/*
 * Starts an asynchronous load for each listed asset on creation, and then, if the flag is set, has
 * the preloadable components of its hierarchy do the same.
 */
#include "framework/content/PreloadAssets.h"

#include "engine/scene/SceneObject.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {

REFLECT(PreloadAssets, type) {
    type.FIELD(Assets).FIELD(_PreloadAssetsInChildren);
}

void PreloadAssets::WhenCreated() {
    Preload();
    PreloadAssetsInChildren();
}

void PreloadAssets::Preload() {
    for (const WeakAssetReference& asset : Assets) {
        // The result is dropped, so nothing here waits for the load.
        ContentManager::LoadAsync<Object>(asset);
    }
}

void PreloadAssets::PreloadAssetsInChildren() {
    if (!_PreloadAssetsInChildren) {
        return;
    }
    for (const Ref<IPreloadableAssets>& component : GetComponentsInChildren<IPreloadableAssets>(EInactive::Include)) {
        component->PreloadAssets();
    }
}

} // namespace Vantreel
