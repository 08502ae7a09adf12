/*
 * Small components that prepare an object or its hierarchy: switching it off, waking inactive
 * parts, or holding one widget.
 */
#include "framework/util/SetupComponents.h"

#include "engine/scene/Transform.h"

namespace Vantreel {

REFLECT(DisableOnAwake, type) {}

REFLECT(AwakeInactive, type) {
    type.HANDLER(BroadcastAwake);
}

REFLECT(UIWidgetSlotPivot, type) {}

REFLECT(RendererLayer, type) {}

void DisableOnAwake::WhenCreated() {
    GetSceneObject().SetActive(false);
}

void AwakeInactive::BroadcastAwake() {
    for (const Ref<IAwakeInactive>& sleeper : GetComponentsInChildren<IAwakeInactive>(EInactive::Include)) {
        // The list is gathered before the first call, so each entry is checked just before its
        // own.
        if (sleeper) {
            sleeper->AwakeInactive();
        }
    }
}

bool UIWidgetSlotPivot::TryAdd(Transform& widget) {
    // Tests and takes the slot in one step; a refused widget is left untouched.
    if (!std::exchange(_IsFree, false)) {
        return false;
    }
    widget.SetPosition(Vector3::Zero);
    widget.SetParent(GetTransform(), EKeep::Local);
    return true;
}

} // namespace Vantreel
