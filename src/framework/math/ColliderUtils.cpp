/*
 * Transfers collider settings by the concrete class of the source. The object overload finds or
 * adds a matching collider and hands both to the reference overload, which picks the typed copy.
 * The typed copies share one helper for the trigger flag, material and centre, then write their
 * own dimensions.
 */
#include "framework/math/ColliderUtils.h"

namespace Vantreel::ColliderUtils {
namespace {

template <class Shape>
void CopyCommonSettings(const Shape& source, Shape& target) {
    target.SetIsTrigger(source.IsTrigger());
    target.SharedMaterial = source.SharedMaterial;
    target.SetCenter(source.Center());
}

} // namespace

Ref<Collider> Copy(Ref<Collider> source, SceneObject& targetObject) {
    if (!source) {
        return nullptr;
    }
    Ref<Collider> target =
        ObjectCast<Collider>(FindComponent(targetObject, source->GetType(), ESearch::Self, EInactive::Include));
    // Only the three classes that can be copied are added. For another class the target may stay
    // empty, which is harmless: the copy below then matches no branch, and the caller gets the
    // empty reference.
    if (!target && (source.Is<SphereCollider>() || source.Is<CapsuleCollider>() || source.Is<BoxCollider>())) {
        target = targetObject.AddComponent(source->GetType()).Cast<Collider>();
    }
    Copy(source, target);
    return target;
}

void Copy(Ref<Collider> source, Ref<Collider> target) {
    if (const auto sphere = source.As<SphereCollider>()) {
        // The cast is evaluated before the call, so a mismatch throws while the target is still
        // unchanged.
        CopySphereCollider(*sphere, *target.Cast<SphereCollider>());
    } else if (const auto capsule = source.As<CapsuleCollider>()) {
        CopyCapsuleCollider(*capsule, *target.Cast<CapsuleCollider>());
    } else if (const auto box = source.As<BoxCollider>()) {
        CopyBoxCollider(*box, *target.Cast<BoxCollider>());
    }
}

void CopySphereCollider(const SphereCollider& source, SphereCollider& target) {
    CopyCommonSettings(source, target);
    target.SetRadius(source.Radius());
}

void CopyCapsuleCollider(const CapsuleCollider& source, CapsuleCollider& target) {
    CopyCommonSettings(source, target);
    target.SetRadius(source.Radius());
    target.SetHeight(source.Height());
    target.SetDirection(source.Direction());
}

void CopyBoxCollider(const BoxCollider& source, BoxCollider& target) {
    CopyCommonSettings(source, target);
    target.SetSize(source.Size());
}

} // namespace Vantreel::ColliderUtils
