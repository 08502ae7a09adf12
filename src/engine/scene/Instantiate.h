#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Where a copy goes.
struct CopyPlacement {
    /// Empty: the root of the active scene.
    Ref<Transform> Parent;
    EKeep Keep = EKeep::Local;
    /// In world space; they replace the original's.
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
};

/// Copies a data asset, or a scene object (of a component: its whole object) with all its descendants.
///
/// Registered fields are copied. References to anything inside the original point into the copy; all others are shared.
/// The name gains "(Clone)". After-load hooks run, and then, if the copy is active, the creation and enable hooks.
Object& InstantiateObject(Object& original, const CopyPlacement& placement = {});

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const CopyPlacement& placement = {}) {
    return static_cast<T&>(InstantiateObject(*original, placement));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent, EKeep keep = EKeep::Local) {
    return Instantiate(original, CopyPlacement{.Parent = parent, .Keep = keep});
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) {
    return Instantiate(original, CopyPlacement{.Parent = parent, .Position = position, .Rotation = rotation});
}

} // namespace Engine
