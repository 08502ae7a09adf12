#pragma once

#include "engine/physics/Collider.h"
#include "framework/Vantreel.h"

/// Copies the settings of spheres, capsules and boxes. Other colliders are left alone.
namespace Vantreel::ColliderUtils {

/// Into the object's collider of the same class, which is added if there is none. Empty for a missing source.
Ref<Collider> Copy(Ref<Collider> source, SceneObject& targetObject);
/// Throws, before it writes anything, when `target` is missing or of another class.
void Copy(Ref<Collider> source, Ref<Collider> target);

void CopySphereCollider(const SphereCollider& source, SphereCollider& target);
void CopyCapsuleCollider(const CapsuleCollider& source, CapsuleCollider& target);
void CopyBoxCollider(const BoxCollider& source, BoxCollider& target);

} // namespace Vantreel::ColliderUtils
