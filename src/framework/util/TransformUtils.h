#pragma once

#include "engine/scene/Transform.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// How many ancestors an upward walk visits at most.
inline constexpr int MaxAncestorsVisited = 101;

namespace TransformExtensions {

/// Appends the components of the one object that implement `T`. `onlyActive` leaves out disabled ones.
template <class T>
void FindInterfaces(const Transform& transform, std::vector<Ref<T>>& result, bool onlyActive = false,
                    const std::type_identity_t<std::function<bool(T&)>>& filter = {}) {
    for (const Ref<Component>& component : transform.GetComponents<Component>()) {
        const Ref<T> match = component.As<T>();
        if (match && (!onlyActive || component->Enabled()) && (!filter || filter(*match))) {
            result.push_back(match);
        }
    }
}

/// "Root/Parent/Name".
std::string GetHierarchyPath(const Transform& transform);

} // namespace TransformExtensions

namespace TransformUtils {

/// The descendant at a path such as "arm/hand", whatever its case; `parent` itself for the empty path.
Ref<Transform> FindPath(Ref<Transform> parent, std::string_view path);

/// Depth first and whatever the case, starting with `parent` itself.
Ref<Transform> FindChildRecursive(Ref<Transform> parent, std::string_view name);

/// Looks at the transform and its ancestors, but never at the root.
template <class T>
Ref<T> FindComponentInParents(Ref<Transform> transform) {
    for (int level = 0; level <= MaxAncestorsVisited && transform && transform->Parent(); ++level) {
        if (const Ref<T> found = transform->GetComponent<T>()) {
            return found;
        }
        transform = transform->Parent();
    }
    return nullptr;
}

} // namespace TransformUtils

namespace GameObjectUtility2 {

/// Looks at the object and its ancestors up to and including the root, active or not.
template <class T>
Ref<T> GetComponentInParents(Ref<SceneObject> object) {
    Ref<Transform> transform = object ? &object->GetTransform() : nullptr;
    for (int level = 0; level < MaxAncestorsVisited && transform; ++level) {
        if (const Ref<T> found = transform->GetComponent<T>()) {
            return found;
        }
        transform = transform->Parent();
    }
    return nullptr;
}

} // namespace GameObjectUtility2

} // namespace Vantreel
