#pragma once

#include "framework/Vantreel.h"

/// Places, copies and switches UI objects. A missing object is ignored.
namespace Vantreel::UIUtils {

inline constexpr int LastSibling = -1;

void SetActive(Ref<SceneObject> object, bool active);
void SetEnabled(Ref<Component> component, bool enabled);

/// Flattens a new child onto its parent's plane and moves it to `siblingIndex` unless that is negative.
void PlaceInContainer(Transform& instance, int siblingIndex);

/// A copy of a scene object or component under `container`, with its local placement. Empty if either is missing.
template <class T>
Ref<T> InstantiateUI(const Ref<T>& prefab, Ref<Transform> container, int siblingIndex = LastSibling) {
    if (!prefab || !container) {
        return nullptr;
    }
    const Ref<T> instance = Instantiate(prefab, container);
    PlaceInContainer(instance->GetTransform(), siblingIndex);
    return instance;
}

/// Switches the object and, unless it lies in a kept hierarchy, makes it a root. A parent whose name contains the
/// object's counts as a mere wrapper and is destroyed.
void MoveToRoot(Ref<SceneObject> object, bool active);

/// 1 when the device does not tell its dots per inch.
float GetScreenDiagonalInches();
bool IsTabletDevice();
bool IsMobileDevice();

} // namespace Vantreel::UIUtils
