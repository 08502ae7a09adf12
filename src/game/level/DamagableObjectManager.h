#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class OperationContext;

/// Something other than an actor that area damage can reach.
class IDamagableObject {
public:
    virtual float GetRadius() const = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual void OnTakeDamage(const OperationContext& context) = 0;

protected:
    ~IDamagableObject() = default;
};

/// The registry of the level's damageable objects.
class DamagableObjectManager {
public:
    DamagableObjectManager() = delete;

    /// Set by "-DebugDamagableObject".
    static bool IsDebugging();

    static void Add(Ref<IDamagableObject> object);
    static void Remove(Ref<IDamagableObject> object);

    /// Hits every object whose circle on the ground overlaps the given one, the newest first.
    static void TakeDamage(Vector3 position, const OperationContext& context, float radius);

private:
    static void OnSceneUnloading();

    static inline std::vector<Ref<IDamagableObject>> _Objs;
};

} // namespace Vantreel
