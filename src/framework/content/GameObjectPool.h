#pragma once

#include "framework/content/AbstractGameObjectPool.h"

namespace Vantreel {

/// The pool that most of the game shares. It is made on first use and dies with its scene, along with everything that
/// it ever handed out.
class GameObjectPool {
public:
    /// The hidden component behind the facade.
    class GameObjectPoolInternal final : public AbstractGameObjectPool {
        REFLECTED(GameObjectPoolInternal, AbstractGameObjectPool);

    public:
        static GameObjectPoolInternal& Instance();
        static bool HasInstance();

    private:
        void WhenDestroyed() override;
    };

    GameObjectPool() = delete;

    static AbstractGameObjectPool& Instance() { return GameObjectPoolInternal::Instance(); }

    /// An instance at that world pose, still inactive. Empty without a template or when its limit is reached.
    static Ref<SceneObject> TryAcquire(Ref<SceneObject> prefab, Vector3 position = {},
                                       Quaternion rotation = Quaternion::Identity);
    static Ref<SceneObject> TryAcquire(const WeakAssetReference& weak, Vector3 position = {},
                                       Quaternion rotation = Quaternion::Identity);

    /// Neither creates the pool.
    static bool Return(Ref<SceneObject> instance);
    static void ReturnDelayed(Ref<SceneObject> instance);

    static void CreatePool(Ref<SceneObject> prefab, int count);
    static void LimitPool(Ref<SceneObject> prefab, int totalCount);
};

} // namespace Vantreel
