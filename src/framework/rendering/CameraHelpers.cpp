/*
 * Fits an overlay to a camera's view, and mirrors the lens settings of one camera onto another.
 * Both are recomputed as the game runs, so changes to the source camera carry over.
 */
#include "framework/rendering/CameraHelpers.h"

namespace Vantreel {

REFLECT(CameraOverlay, type) {
    type.FIELD(Camera).FIELD(Depth);
}

REFLECT(CloneCameraProperties, type) {
    type.FIELD(ClonedCamera);
}

REFLECT(IPhoneXCameraFix, type) {}

void CameraOverlay::WhenCreated() {
    if (!Camera) {
        // The qualification is needed because the field `Camera` hides the type.
        Camera = Engine::Camera::Main();
    }
}

void CameraOverlay::WhenLateUpdated() {
    if (!Camera) {
        return;
    }
    const Transform& eye = Camera->GetTransform();
    const float distance = Camera->NearClipPlane + Depth;
    // With a field of view of 60 degrees and a distance of 0.31, the height is about 0.358.
    const float height = 2.0f * distance * std::tan(0.5f * Camera->FieldOfView * Math::Deg2Rad);

    Transform& overlay = GetTransform();
    overlay.SetPosition(eye.Position() + eye.Forward() * distance);
    overlay.LookAt(eye.Position());
    // The scale is local, so a scaled parent would spoil the fit.
    overlay.SetLocalScale({height * Camera->Aspect(), height, 1.0f});
}

void CloneCameraProperties::CopyProperties() const {
    if (!ClonedCamera || !_ThisCamera) {
        return;
    }
    _ThisCamera->FieldOfView = ClonedCamera->FieldOfView;
    _ThisCamera->Depth = ClonedCamera->Depth;
    _ThisCamera->NearClipPlane = ClonedCamera->NearClipPlane;
    _ThisCamera->FarClipPlane = ClonedCamera->FarClipPlane;
}

} // namespace Vantreel
