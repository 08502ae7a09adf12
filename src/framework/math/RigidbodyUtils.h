#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/Vantreel.h"

/// Copies the settings of a rigid body, but not its motion.
namespace Vantreel::RigidbodyUtils {

/// Into the object's body, which is added if there is none. Empty for a missing source.
Ref<Rigidbody> Copy(Ref<Rigidbody> source, SceneObject& targetObject);
void Copy(const Rigidbody& source, Rigidbody& target);

} // namespace Vantreel::RigidbodyUtils
