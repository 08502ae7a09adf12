/*
 * Serves one template from a pool that others may share. The create callback first supplies the
 * template and later prepares each instance taken out. Acquired instances stay in a list until a
 * return method gives them back.
 */
#include "framework/content/EasyGameObjectsPool.h"

#include "framework/content/GameObjectPool.h"

namespace Vantreel {

EasyGameObjectsPool::EasyGameObjectsPool(CreateAndInitGODelegate createDel, int poolCount, CanFreeGODelegate canFreeDel,
                                         Ref<AbstractGameObjectPool> pool)
    : _CreateAndInitDel(std::move(createDel)),
      _CanFreeDel(std::move(canFreeDel)),
      _PoolCount(poolCount),
      _Pool(pool ? *pool : GameObjectPool::Instance()) {
    if (!_CreateAndInitDel) {
        throw ArgumentError("An EasyGameObjectsPool needs a create-and-init callback");
    }
    SetEtalonPrefab(_CreateAndInitDel(nullptr));
}

void EasyGameObjectsPool::SetEtalonPrefab(Ref<SceneObject> prefab) {
    // Instances of an earlier template stay in the list and are returned like the rest.
    _EtalonPrefab = prefab;
    _Pool->CreatePool(prefab, _PoolCount);
}

Ref<SceneObject> EasyGameObjectsPool::Acquire() {
    const Ref<SceneObject> instance = _Pool->TryAcquire(_EtalonPrefab, Vector3::Zero, Quaternion::Identity);
    if (!instance) {
        return nullptr;
    }
    // The pool's instance is what gets remembered, so the callback should give back that same
    // object for Return to find it.
    _AcquiredObjects.push_back(instance);
    return _CreateAndInitDel(instance);
}

void EasyGameObjectsPool::Return(Ref<SceneObject> objToReturn) {
    if (const auto found = std::ranges::find(_AcquiredObjects, objToReturn); found != _AcquiredObjects.end()) {
        _AcquiredObjects.erase(found);
    }
    // An object that is not in the list still goes to the pool.
    ReturnToPool(objToReturn);
}

void EasyGameObjectsPool::ReturnAll(const ObjectAction& actionBeforeReturn) {
    // The list is emptied first, so an action that acquires or returns objects does not disturb
    // this loop.
    for (const Ref<SceneObject>& object : std::exchange(_AcquiredObjects, {})) {
        ReturnToPool(object);
        if (actionBeforeReturn) {
            actionBeforeReturn(object);
        }
    }
}

void EasyGameObjectsPool::ReturnIf(const CanFreeGODelegate& freeDel, const ObjectAction& actionBeforeReturn) {
    if (!freeDel) {
        return;
    }
    // The callbacks may return objects themselves, so the index is checked anew each time.
    for (std::size_t index = _AcquiredObjects.size(); index-- > 0;) {
        // If the callback at index 4 of five returns three objects and answers false, two remain:
        // indexes 3 and 2 are skipped and 1 is checked next.
        if (index >= _AcquiredObjects.size()) {
            continue;
        }
        if (const Ref<SceneObject> object = _AcquiredObjects[index]; freeDel(object)) {
            if (actionBeforeReturn) {
                actionBeforeReturn(object);
            }
            Return(object);
        }
    }
}

void EasyGameObjectsPool::ReturnToPool(Ref<SceneObject> object) {
    // An owner that goes with the scene may outlast the pool.
    if (_Pool) {
        _Pool->Return(object);
    }
}

} // namespace Vantreel
