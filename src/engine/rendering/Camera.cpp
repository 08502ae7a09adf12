#include "engine/rendering/Camera.h"

#include "engine/core/Immortal.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Screen.h"

namespace Engine {

REFLECT(Camera, type) {
    type.FIELD(FieldOfView).FIELD(Orthographic).FIELD(OrthographicSize).FIELD(NearClipPlane).FIELD(FarClipPlane);
    type.FIELD(Depth).FIELD(CullingMask).FIELD(ClearMode).FIELD(BackgroundColor).FIELD(TargetTexture);
}

REFLECT(Skybox, type) {
    type.FIELD(Material);
}

namespace {

constexpr std::string_view MainCameraTag = "MainCamera";

struct EnabledCameras : std::vector<Ref<Camera>> {};

} // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetSceneObject().Tag() == MainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

Ref<Camera> Camera::Current() {
    return Graphics::RenderingCamera();
}

std::span<const Ref<Camera>> Camera::All() {
    return Immortal<EnabledCameras>();
}

int Camera::PixelWidth() const {
    return TargetTexture ? TargetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return TargetTexture ? TargetTexture->Height() : Screen::Height();
}

Vector2 Camera::HalfViewAt(float distance) const {
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView / 2 * Math::Deg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector3 local = eye.InverseTransformDirection(point - eye.Position());
    const Vector2 half = HalfViewAt(local.z);
    if (half.y == 0) {
        return {0, 0, local.z};
    }
    return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector2 half = HalfViewAt(point.z);
    return eye.Position() + eye.TransformDirection({(2 * point.x - 1) * half.x, (2 * point.y - 1) * half.y, point.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Vector2 size = PixelSize();
    return {point.x / size.x, point.y / size.y, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return Vector3::Scale(point, Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector2 slope = Orthographic ? Vector2::Zero : Vector2::Scale(point * 2 - Vector2::One, HalfViewAt(1));
    return {ViewportToWorldPoint(Vector3(point, NearClipPlane)), GetTransform().TransformDirection(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).XY());
}

Matrix4x4 Camera::ViewProjectionMatrix() const {
    const Transform& eye = GetTransform();
    const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(eye.Rotation())) *
                           Matrix4x4::Translate(-eye.Position());
    if (Orthographic) {
        const Vector2 half = HalfViewAt(0);
        return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, NearClipPlane, FarClipPlane) * view;
    }
    return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane) * view;
}

void Camera::Render() {
    Graphics::RenderCamera(*this);
}

void Camera::WhenEnabled() {
    Immortal<EnabledCameras>().push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(Immortal<EnabledCameras>(), Ref(this));
}

} // namespace Engine
