/*
 * Passes static calls on to the one pool that `EffectManagerInternal::Instance` finds or makes.
 * The overloads for asset references load the template and then join the same path. `Enabled`
 * stops only the handing out: pools can still be limited and filled.
 */
#include "framework/effects/EffectManager.h"

#include "framework/effects/EffectManagerInternal.h"

namespace Vantreel {

EffectHandle EffectManager::CreateInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    // Testing first means that a refused call does not create the pool.
    return Enabled && prefab ? EffectManagerInternal::Instance().CreateInstance(prefab, position, rotation)
                             : EffectHandle();
}

EffectHandle EffectManager::CreateInstance(const WeakAssetReference& prefab, Vector3 position, Quaternion rotation) {
    return CreateInstance(prefab.Load<SceneObject>(), position, rotation);
}

void EffectManager::PlayOneShot(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    // The handle is dropped, so the caller could not stop a looping effect afterwards.
    CreateInstance(prefab, position, rotation).Play();
}

void EffectManager::PlayOneShot(const WeakAssetReference& prefab, Vector3 position, Quaternion rotation) {
    CreateInstance(prefab, position, rotation).Play();
}

void EffectManager::LimitPool(Ref<SceneObject> prefab, int count) {
    EffectManagerInternal::Instance().LimitPool(prefab, count);
}

int EffectManager::CreatePool(Ref<SceneObject> prefab, int count) {
    return EffectManagerInternal::Instance().CreatePool(prefab, count);
}

void EffectManager::CreatePoolAsync(const WeakAssetReference& prefab) {
    if (!prefab.IsNullOrEmpty()) {
        EffectManagerInternal::Instance().CreatePoolAsync(prefab);
    }
}

} // namespace Vantreel
