/*
 * Carries the settings of one rigid body over to another, field by field; the overload for an
 * object finds or adds the target body and hands over to the other.
 */
#include "framework/math/RigidbodyUtils.h"

namespace Vantreel::RigidbodyUtils {

Ref<Rigidbody> Copy(Ref<Rigidbody> source, SceneObject& targetObject) {
    // Leaving before the lookup keeps a missing source from adding a body to the target object.
    if (!source) {
        return nullptr;
    }
    const Ref<Rigidbody> target = targetObject.GetOrAddComponent<Rigidbody>();
    Copy(*source, *target);
    return target;
}

void Copy(const Rigidbody& source, Rigidbody& target) {
    target.Mass = source.Mass;
    target.Drag = source.Drag;
    target.AngularDrag = source.AngularDrag;
    target.UseGravity = source.UseGravity;
    target.IsKinematic = source.IsKinematic;
    target.Interpolation = source.Interpolation;
    target.CollisionDetection = source.CollisionDetection;
    target.Constraints = source.Constraints;
}

} // namespace Vantreel::RigidbodyUtils
