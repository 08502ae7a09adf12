/*
 * Remembers the pool that handed the object out, from the acquired event until the returning one,
 * and queues the object's return there if it is disabled in between.
 */
#include "framework/content/ReturnPooledGameObjectOnDisable.h"

#include "framework/content/AbstractGameObjectPool.h"

namespace Vantreel {

REFLECT(ReturnPooledGameObjectOnDisable, type) {}

void ReturnPooledGameObjectOnDisable::OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) {
    info.SubscribeIds = PoolableGameObjectEventIds::Acquired | PoolableGameObjectEventIds::Returning;
}

void ReturnPooledGameObjectOnDisable::OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) {
    if (args.EventId == PoolableGameObjectEventId::Acquired) {
        _Pool = args.Pool;
    } else if (args.EventId == PoolableGameObjectEventId::Returning) {
        // With the pool forgotten, a disable that follows this event does not queue the object
        // again.
        _Pool = nullptr;
    }
}

void ReturnPooledGameObjectOnDisable::WhenDisabled() {
    if (_Pool) {
        _Pool->ReturnDelayed(GetSceneObject());
    }
}

} // namespace Vantreel
