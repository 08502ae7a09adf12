/*
 * Copies the main camera's position, rotation, field of view and clip planes to this object's
 * camera in each update, once both cameras are found.
 */
#include "ui/hud/UIWorldOverlayCamera.h"

#include "engine/rendering/Camera.h"

namespace Vantreel {

REFLECT(UIWorldOverlayCamera, type) {}

void UIWorldOverlayCamera::WhenStarted() {
    _CachedCamera = GetComponent<Camera>();
    _CachedTransform = GetTransform();
}

void UIWorldOverlayCamera::WhenUpdated() {
    if (!_CachedMainCamera) {
        _CachedMainCamera = Camera::Main();
        if (!_CachedMainCamera) {
            return;
        }
        // Cached in the same step as the camera, so that the two stay a pair.
        _CachedMainCameraTransform = _CachedMainCamera->GetTransform();
    }
    // WhenStarted caches the transform along with the camera, so this check comes before either is
    // used.
    if (!_CachedCamera) {
        return;
    }
    _CachedTransform->SetPositionAndRotation(_CachedMainCameraTransform->Position(),
                                             _CachedMainCameraTransform->Rotation());
    _CachedCamera->FieldOfView = _CachedMainCamera->FieldOfView;
    _CachedCamera->FarClipPlane = _CachedMainCamera->FarClipPlane;
    _CachedCamera->NearClipPlane = _CachedMainCamera->NearClipPlane;
}

} // namespace Vantreel
