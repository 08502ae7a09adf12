/*
 * Weak definitions of the `EffectManager` functions, which give way to ordinary ones in the same
 * link. Each stands alone: `PlayOneShot` here reports itself and does not go through
 * `CreateInstance`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/EffectManager.h"

namespace Vantreel {

// An empty handle is also the answer when a limit is reached, so callers already have to cope with
// it.
[[gnu::weak]] auto EffectManager::CreateInstance(Ref<SceneObject>, Vector3, Quaternion) -> EffectHandle {
    NotBuiltYet("EffectManager::CreateInstance");
    return {};
}

[[gnu::weak]] auto EffectManager::CreateInstance(const WeakAssetReference&, Vector3, Quaternion) -> EffectHandle {
    NotBuiltYet("EffectManager::CreateInstance");
    return {};
}

[[gnu::weak]] void EffectManager::PlayOneShot(Ref<SceneObject>, Vector3, Quaternion) {
    NotBuiltYet("EffectManager::PlayOneShot");
}

[[gnu::weak]] void EffectManager::PlayOneShot(const WeakAssetReference&, Vector3, Quaternion) {
    NotBuiltYet("EffectManager::PlayOneShot");
}

[[gnu::weak]] void EffectManager::LimitPool(Ref<SceneObject>, int) {
    NotBuiltYet("EffectManager::LimitPool");
}

// Zero says that no instance was made.
[[gnu::weak]] auto EffectManager::CreatePool(Ref<SceneObject>, int) -> int {
    NotBuiltYet("EffectManager::CreatePool");
    return {};
}

[[gnu::weak]] void EffectManager::CreatePoolAsync(const WeakAssetReference&) {
    NotBuiltYet("EffectManager::CreatePoolAsync");
}

} // namespace Vantreel
