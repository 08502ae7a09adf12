#pragma once

#include "framework/content/AbstractGameObjectPool.h"

namespace Vantreel {

/// Hands out copies of one template from a pool, remembers them, and returns those that are no longer needed.
class EasyGameObjectsPool {
public:
    /// Given nothing, gives the template; given an acquired instance, prepares it and gives what to hand out.
    using CreateAndInitGODelegate = std::function<Ref<SceneObject>(Ref<SceneObject>)>;
    using CanFreeGODelegate = std::function<bool(Ref<SceneObject>)>;
    using ObjectAction = std::function<void(Ref<SceneObject>)>;

    /// Pre-creates `poolCount` instances in `pool`, or in the global pool.
    EasyGameObjectsPool(CreateAndInitGODelegate createDel, int poolCount, CanFreeGODelegate canFreeDel = nullptr,
                        Ref<AbstractGameObjectPool> pool = nullptr);

    void SetEtalonPrefab(Ref<SceneObject> prefab);

    /// Empty when the pool has no instance to give.
    Ref<SceneObject> Acquire();

    /// In order of acquisition.
    const std::vector<Ref<SceneObject>>& GetAcquiredObjects() const { return _AcquiredObjects; }
    std::span<const Ref<SceneObject>> GetAcquired() const { return _AcquiredObjects; }
    int GetAcquiredCount() const { return static_cast<int>(_AcquiredObjects.size()); }

    void Return(Ref<SceneObject> objToReturn);
    /// From first to last. Here the action runs after each return.
    void ReturnAll(const ObjectAction& actionBeforeReturn = nullptr);
    /// From last to first.
    void ReturnIf(const CanFreeGODelegate& freeDel, const ObjectAction& actionBeforeReturn = nullptr);
    /// Returns what the can-free callback accepts; the owner calls it every frame.
    void Update(const ObjectAction& actionBeforeReturn = nullptr) { ReturnIf(_CanFreeDel, actionBeforeReturn); }

private:
    void ReturnToPool(Ref<SceneObject> object);

    CreateAndInitGODelegate _CreateAndInitDel;
    CanFreeGODelegate _CanFreeDel;
    int _PoolCount;
    Ref<AbstractGameObjectPool> _Pool;
    Ref<SceneObject> _EtalonPrefab;
    std::vector<Ref<SceneObject>> _AcquiredObjects;
};

} // namespace Vantreel
