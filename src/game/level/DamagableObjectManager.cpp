/*
 * Keeps a static list of damageable objects in the order they registered and passes area damage on
 * to those in reach. DestructibleObject adds itself when enabled and removes itself when disabled.
 * Unloading a scene empties the list.
 */
#include "game/level/DamagableObjectManager.h"

#include "framework/core/CommandLine.h"
#include "framework/core/Hooks.h"
#include "framework/util/ZzzVantreelExtensions.h"

namespace Vantreel {

HOOK(SceneUnloading, DamagableObjectManager::OnSceneUnloading);

bool DamagableObjectManager::IsDebugging() {
    static const bool isDebugging = CommandLine::GetBool("-DebugDamagableObject", false);
    return isDebugging;
}

void DamagableObjectManager::Add(Ref<IDamagableObject> object) {
    _Objs.push_back(object);
}

void DamagableObjectManager::Remove(Ref<IDamagableObject> object) {
    if (const auto found = std::ranges::find(_Objs, object); found != _Objs.end()) {
        _Objs.erase(found);
    }
}

void DamagableObjectManager::TakeDamage(Vector3 position, const OperationContext& context, float radius) {
    std::erase(_Objs, nullptr);

    // What breaks leaves the registry, and may take others along.
    std::vector<Ref<IDamagableObject>> inReach;
    for (const Ref<IDamagableObject>& object : _Objs | std::views::reverse) {
        const float sqrDistance = ZzzVantreelExtensions::FlattenY(object->GetPosition() - position).SqrMagnitude();
        // Comparing squares spares the root. Radii 1 and 2 reach anything less than 3 away, so a
        // squared distance of 9 is just out of reach.
        if (sqrDistance < Math::Square(object->GetRadius() + radius)) {
            inReach.push_back(object);
        }
    }
    for (const Ref<IDamagableObject>& object : inReach) {
        // An earlier hit in this loop may have removed this object, so its registration is checked
        // again.
        if (object && std::ranges::find(_Objs, object) != _Objs.end()) {
            object->OnTakeDamage(context);
        }
    }
}

void DamagableObjectManager::OnSceneUnloading() {
    _Objs.clear();
}

} // namespace Vantreel
