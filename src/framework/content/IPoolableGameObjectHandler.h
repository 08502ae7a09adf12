#pragma once

#include "engine/core/Ref.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class AbstractGameObjectPool;

ENUM(PoolableGameObjectEventId, None, Created, Acquired, Returning, Returned);
/// Each flag is 1 shifted left by the event's id.
FLAGS(PoolableGameObjectEventIds, None = 0, Created = 2, Acquired = 4, Returning = 8, Returned = 16);
/// Among the handlers of one hierarchy level, the lower value is called first.
ENUM(PoolableGameObjectEventPriority, None = 0, Lowest = 100, Low = 200, Normal = 300, High = 400, Highest = 500);

/// Which pool events a handler wants, and how early.
struct PoolableGameObjectInfo {
    static const PoolableGameObjectInfo Default;

    PoolableGameObjectEventPriority Priority = PoolableGameObjectEventPriority::Normal;
    PoolableGameObjectEventIds SubscribeIds = PoolableGameObjectEventIds::None;
};

inline constexpr PoolableGameObjectInfo PoolableGameObjectInfo::Default{};

/// One pool event.
struct PoolableGameObjectEventArgs {
    Ref<AbstractGameObjectPool> Pool;
    PoolableGameObjectEventId EventId = PoolableGameObjectEventId::None;
    /// Of `Acquired`, a number that no other acquisition has; otherwise 0.
    int AcquireId = 0;
};

/// A component that hears what its pool does with the object that it is on or below.
class IPoolableGameObjectHandler {
public:
    /// Asked once, when the copy is made, and only of a component that is enabled then.
    virtual void OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) = 0;
    virtual void OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) = 0;

protected:
    ~IPoolableGameObjectHandler() = default;
};

} // namespace Vantreel
