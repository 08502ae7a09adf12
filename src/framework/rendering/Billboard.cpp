/*
 * Turns an object in step with a camera in each update. The camera's transform is looked up once
 * and kept; from it comes a desired rotation, which is then cut down to the permitted axes before
 * it is applied.
 */
#include "framework/rendering/Billboard.h"

#include "engine/rendering/Camera.h"

namespace Vantreel {

REFLECT(Billboard, type) {
    type.FIELD(Constraint).FIELD(Axis).FIELD(Invert);
}

void Billboard::Reset() {
    _CachedCameraTransform = nullptr;
    WhenUpdated();
}

void Billboard::WhenUpdated() {
    // Another camera that becomes the main one goes unnoticed while the cached transform lives,
    // until `Reset` is called. Without a camera the object keeps its rotation.
    if (!_CachedCameraTransform) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            return;
        }
        _CachedCameraTransform = camera->GetTransform();
    }
    GetTransform().SetRotation(Restricted(DesiredRotation(*_CachedCameraTransform)));
}

Quaternion Billboard::DesiredRotation(const Transform& camera) const {
    const float sign = Invert ? -1.0f : 1.0f;
    // The default depends only on the camera's direction, so billboards in different places end up
    // parallel, whereas `LookAtCameraPos` depends on where the object stands.
    switch (Constraint) {
    case ConstraintType::Default:
        return Quaternion::LookRotation(camera.Forward() * sign);
    case ConstraintType::LookAtCameraPos:
        return Quaternion::LookRotation((camera.Position() - GetTransform().Position()) * sign);
    case ConstraintType::CopyCameraRot:
        // This is the inverse rotation, not a half turn: a yaw of 30 degrees becomes -30, not 210.
        return Invert ? Quaternion::Inverse(camera.Rotation()) : camera.Rotation();
    }
    return GetTransform().Rotation();
}

Quaternion Billboard::Restricted(Quaternion desired) const {
    using enum AxisConstraint;
    if (Axis == None) {
        return desired;
    }
    // Works on world angles. With `Y`, a wanted (20, 90, 0) and a current (0, 45, 0) give (0, 90,
    // 0).
    const Vector3 wanted = desired.EulerAngles();
    const Vector3 current = GetTransform().EulerAngles();
    return Quaternion::Euler(Axis == X || Axis == XY || Axis == XZ ? wanted.x : current.x,
                             Axis == Y || Axis == XY || Axis == YZ ? wanted.y : current.y,
                             Axis == Z || Axis == XZ || Axis == YZ ? wanted.z : current.z);
}

} // namespace Vantreel
