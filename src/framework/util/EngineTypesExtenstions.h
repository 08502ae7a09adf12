#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Transform.h"
#include "framework/Vantreel.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

/// Searches and conversions on the engine's scene types. A missing input gives the neutral result.
namespace Vantreel::EngineTypesExtenstions {

/// The squared length below which a vector counts as zero.
inline constexpr float zeroVector2 = 0.001f;

bool IsZero(Vector2 vector);
bool IsZero(Vector3 vector);
bool IsZero(Vector4 vector);

// Canvas positions are in canvas units from the canvas's centre. Without a camera the main one serves, and without
// that the result is zero.
Vector2 WorldToCanvas(const Canvas& canvas, Vector3 worldPosition, Ref<Camera> camera = nullptr);
Vector2 ViewportToCanvas(const Canvas& canvas, Vector2 viewportPosition, Ref<Camera> camera = nullptr);
/// Looks nothing up; a missing rectangle or camera fails verification.
Vector2 WorldToCanvasFast(Ref<RectTransform> canvasRect, Vector3 worldPosition, Ref<Camera> camera);

/// The point of the canvas, in world space, that covers a world position. Zero for a world-space canvas.
Vector3 CalculatePositionFromTransformToRectTransform(const Canvas& canvas, Vector3 position, Ref<Camera> camera);
/// The point of the canvas, in world space, under a screen point.
Vector3 CalculatePositionFromScreenPointToRectTransform(const Canvas& canvas, Ref<Camera> camera, Vector3 screenPoint);
/// The world position for a position on the canvas. Zero for a world-space canvas.
Vector3 CalculatePositionFromRectTransformToTransform(const Canvas& canvas, Vector3 position, Ref<Camera> camera);

/// Destroys every child but `filter`. Moving them to the grandparent first makes the transform look empty at once.
/// A failure is logged and ends the walk.
void RemoveAllChildren(Ref<Transform> transform, bool reparentDestroingObject = true, Ref<Transform> filter = nullptr);
void SetAllChildrenVisible(Ref<Transform> transform, bool visible);
/// Goes by the children's own switches.
int GetChildCountOnlyActive(Ref<Transform> transform);

/// By exact name. Direct children come before their descendants, and `parent` itself never matches.
Ref<Transform> FindDeepChild(Ref<Transform> parent, std::string_view name);

/// Whether a transform and its subtree are visited; the depth is 0 at the start of a walk.
using RecursiveIterateFunctorDel = std::function<bool(Transform&, int depth)>;

/// Visits the transform and then its descendants, depth first.
void IterateRecursive(Ref<Transform> transform, const std::function<void(Transform&)>& action,
                      const RecursiveIterateFunctorDel& filter = {}, int depth = 0);

/// Appends the components of the hierarchy, parents before children.
template <class T>
void GetComponentsRecursive(Ref<Transform> transform, std::vector<Ref<T>>& list,
                            const RecursiveIterateFunctorDel& filter = {}, int depth = 0) {
    const auto collect = [&list](Transform& node) {
        std::ranges::copy(node.GetComponents<T>(), std::back_inserter(list));
    };
    IterateRecursive(transform, collect, filter, depth);
}

/// `includeParent` is about the transform itself, and `includeInactive` about its direct children only.
template <class T>
Ref<T> GetComponentRecursive(Ref<Transform> transform, bool includeParent = true, bool includeInactive = true) {
    if (!transform) {
        return nullptr;
    }
    if (const Ref<T> own = includeParent ? transform->GetComponent<T>() : nullptr) {
        return own;
    }
    for (const Transform* child : transform->ChildrenInPlace()) {
        if (!includeInactive && !child->GetSceneObject().ActiveSelf()) {
            continue;
        }
        if (const Ref<T> found = child->GetComponentInChildren<T>(EInactive::Include)) {
            return found;
        }
    }
    return nullptr;
}

/// Looks at the transform, then at its grandparent, and goes on from each child of that grandparent.
template <class T>
Ref<T> GetComponentRecursiveInParent(Ref<Transform> transform, bool includeInactive = true) {
    if (!transform) {
        return nullptr;
    }
    const Ref<Transform> parent = transform->Parent();
    if (const Ref<T> own = transform->GetComponent<T>(); own || !parent) {
        return own;
    }
    const Ref<Transform> grandparent = parent->Parent();
    if (const Ref<T> above = (grandparent ? grandparent : parent)->GetComponent<T>(); above || !grandparent) {
        return above;
    }
    // Siblings share their ancestors, so only the first needs to climb.
    bool hasClimbed = false;
    for (Transform* uncle : grandparent->ChildrenInPlace()) {
        if (!includeInactive && !uncle->GetSceneObject().ActiveSelf()) {
            continue;
        }
        if (const Ref<T> found =
                std::exchange(hasClimbed, true) ? uncle->GetComponent<T>() : GetComponentRecursiveInParent<T>(uncle)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Vantreel::EngineTypesExtenstions
