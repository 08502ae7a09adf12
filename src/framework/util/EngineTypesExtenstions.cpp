/*
 * Tests vectors for near-zero length and walks transform hierarchies to destroy, toggle, count,
 * find or visit children. The recursive functions call themselves once per child, and a null
 * transform ends a branch.
 */
#include "framework/util/EngineTypesExtenstions.h"

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"

namespace Vantreel::EngineTypesExtenstions {

bool IsZero(Vector2 vector) {
    // The limit applies to the squared length: (0.03, 0) gives 0.0009 and counts as zero, (0.04,
    // 0) gives 0.0016 and does not.
    return vector.SqrMagnitude() < zeroVector2;
}

bool IsZero(Vector3 vector) {
    return vector.SqrMagnitude() < zeroVector2;
}

bool IsZero(Vector4 vector) {
    return vector.SqrMagnitude() < zeroVector2;
}

void RemoveAllChildren(Ref<Transform> transform, bool reparentDestroingObject, Ref<Transform> filter) {
    if (!transform) {
        return;
    }
    Guarded("RemoveAllChildren", transform.Get(), [&] {
        // Runs backwards because reparenting takes the child out of the list, which would shift
        // the indices still to come.
        for (int index = transform->ChildCount() - 1; index >= 0; --index) {
            Transform& child = transform->GetChild(index);
            if (filter == &child) {
                continue;
            }
            if (reparentDestroingObject) {
                child.SetParent(transform->Parent(), EKeep::World);
            }
            ContentManager::Destroy(child.GetSceneObject());
        }
    });
}

void SetAllChildrenVisible(Ref<Transform> transform, bool visible) {
    if (!transform) {
        return;
    }
    for (const Ref<Transform>& child : transform->Children()) {
        if (child) {
            child->GetSceneObject().SetActive(visible);
        }
    }
}

int GetChildCountOnlyActive(Ref<Transform> transform) {
    const auto isActive = [](const Transform* child) { return child->GetSceneObject().ActiveSelf(); };
    return transform ? static_cast<int>(std::ranges::count_if(transform->ChildrenInPlace(), isActive)) : 0;
}

Ref<Transform> FindDeepChild(Ref<Transform> parent, std::string_view name) {
    if (!parent || name.empty()) {
        return nullptr;
    }
    if (const Ref<Transform> direct = parent->Find(name)) {
        return direct;
    }
    // Each child's whole subtree is searched before the next child, so a deep match under the
    // first child wins over a shallower one under the second.
    for (Transform* child : parent->ChildrenInPlace()) {
        if (const Ref<Transform> found = FindDeepChild(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void IterateRecursive(Ref<Transform> transform, const std::function<void(Transform&)>& action,
                      const RecursiveIterateFunctorDel& filter, int depth) {
    // A rejected transform takes its whole subtree out of the walk.
    if (!transform || (filter && !filter(*transform, depth))) {
        return;
    }
    action(*transform);
    // The children are fetched after the action has run, so the walk sees changes the action made
    // to them.
    for (const Ref<Transform>& child : transform->Children()) {
        IterateRecursive(child, action, filter, depth + 1);
    }
}

} // namespace Vantreel::EngineTypesExtenstions
