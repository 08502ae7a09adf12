/*
 * Forwards static pool calls to one shared component, held in a file-level reference. Acquiring,
 * creating and limiting go through the instance lookup and so bring the pool into being, while
 * returns use only a pool that is already registered. The component clears the reference when it
 * is destroyed, so that a later lookup can start afresh.
 */
#include "framework/content/GameObjectPool.h"

#include "engine/scene/Scene.h"

namespace Vantreel {
namespace {

Ref<GameObjectPool::GameObjectPoolInternal> globalPool;

} // namespace

REFLECT(GameObjectPool::GameObjectPoolInternal, type) {}

GameObjectPool::GameObjectPoolInternal& GameObjectPool::GameObjectPoolInternal::Instance() {
    if (!globalPool) {
        // A pool component that a scene already has is adopted before a new one is made.
        globalPool = FindObjectOfType<GameObjectPoolInternal>();
    }
    if (!globalPool) {
        globalPool = SceneObject::Create("zzz_GameObjectPool")->AddComponent<GameObjectPoolInternal>();
    }
    return *globalPool;
}

bool GameObjectPool::GameObjectPoolInternal::HasInstance() {
    return static_cast<bool>(globalPool);
}

void GameObjectPool::GameObjectPoolInternal::WhenDestroyed() {
    // A second component of this class must not clear the reference to the registered one.
    if (globalPool == this) {
        globalPool = nullptr;
    }
    AbstractGameObjectPool::WhenDestroyed();
}

Ref<SceneObject> GameObjectPool::TryAcquire(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    return Instance().TryAcquire(prefab, position, rotation);
}

Ref<SceneObject> GameObjectPool::TryAcquire(const WeakAssetReference& weak, Vector3 position, Quaternion rotation) {
    return TryAcquire(weak.Load<SceneObject>(), position, rotation);
}

bool GameObjectPool::Return(Ref<SceneObject> instance) {
    return globalPool && globalPool->Return(instance);
}

void GameObjectPool::ReturnDelayed(Ref<SceneObject> instance) {
    if (globalPool) {
        globalPool->ReturnDelayed(instance);
    }
}

void GameObjectPool::CreatePool(Ref<SceneObject> prefab, int count) {
    Instance().CreatePool(prefab, count);
}

void GameObjectPool::LimitPool(Ref<SceneObject> prefab, int totalCount) {
    Instance().LimitPool(prefab, totalCount);
}

} // namespace Vantreel
