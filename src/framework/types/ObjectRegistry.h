#pragma once

#include "engine/core/Immortal.h"
#include "framework/types/ObjectList.h"

namespace Vantreel {

/// The process-wide list of the live objects of class `T`.
template <class T>
class ObjectRegistry final : public ObjectList<T> {
public:
    static ObjectRegistry& Instance() { return Immortal<ObjectRegistry>(); }

    /// Clears the registry, which `OnRemove` hears, and then drops its listeners. Earlier handles stay invalid.
    static void Reset() {
        ObjectRegistry& registry = Instance();
        registry.Clear();
        registry.OnAdd.Clear();
        registry.OnRemove.Clear();
    }
};

} // namespace Vantreel
