#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Vantreel.h"

namespace Vantreel::SceneBehaviourExtension {

/// Runs a routine that takes steps only while `owner` is enabled. It may take a second to notice the re-enabling.
void StartCoroutineExt(Ref<SceneBehaviour> owner, Routine coroutine);

/// The object's own `T`, or else that of a descendant, active or not. Later children come first.
template <class T>
Ref<T> GetComponentInChildrenRecursive(const SceneObject& object) {
    Ref<T> found = object.GetComponent<T>();
    for (int index = object.GetTransform().ChildCount() - 1; !found && index >= 0; --index) {
        found = GetComponentInChildrenRecursive<T>(object.GetTransform().GetChild(index).GetSceneObject());
    }
    return found;
}

/// Note that the two forms visit the children in opposite orders.
template <class T>
Ref<T> GetComponentInChildren(const Component& component, bool includeInactive) {
    return includeInactive ? GetComponentInChildrenRecursive<T>(component.GetSceneObject())
                           : component.GetComponentInChildren<T>();
}

} // namespace Vantreel::SceneBehaviourExtension
