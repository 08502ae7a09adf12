/*
 * Shows a loaded model in a UI image, either by rendering it into a temporary square texture or by
 * standing the model itself in front of the canvas camera. `Load` starts a routine that waits for
 * the model and then calls `RenderFrameInto` frame by frame, while `UpdateCamera` copies the
 * model's camera settings into the rig. In `CameraPosition`, x is the distance from the rig and y
 * the height. Unloading the model frees the texture and hands the rig back to its pool.
 */
#include "ui/loadout/UIModelPreviewRig.h"

#include "engine/math/Plane.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "framework/content/GameObjectPool.h"
#include "framework/core/Dbg.h"
#include "framework/rendering/RimLight.h"
#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {

REFLECT(UIModelPreviewRig, type) {
    type.FIELD(_Camera)
        .FIELD(_Light)
        .FIELD(_RimLight)
        .FIELD(CameraAngle)
        .FIELD(CameraLookAtYOffset)
        .FIELD(CameraLookAtXOffset)
        .FIELD(CameraPosition)
        .FIELD(zOffset)
        .FIELD(yOffset)
        .FIELD(scaleOffset);
}

REFLECT(UIModelPreviewRigCamera, type) {
    type.FIELD(TargetTexture);
}

const HashString UIModelPreviewRig::NoAnimation = "NoAnimation";
const HashString UIModelPreviewRig::DefaultAnimation = "Default";

namespace {

/// Degrees a second.
constexpr float OrbitSpeed = 22;
constexpr float FullTurn = 360;
constexpr int TextureDepthBits = 16;
/// Metres beyond the camera's distance that it still sees.
constexpr float FarPlaneMargin = 10;
/// The yaw, in degrees, at which a model in front of the canvas camera faces it.
constexpr float FacingYaw = 180;
constexpr float ScaleReferenceDistance = 6;

/// How much larger a model in front of the camera must be to look through it as through the same camera in
/// perspective: 1 in perspective. The shared UI camera is orthographic unless a blurred background shows, and the
/// placement's sizes are those of its field of view.
float PerspectiveLikeScale(const Camera& camera, float depth) {
    // At a depth of 10, a field of view of 60 degrees and an orthographic size of 5, the result is
    // 5 / (10 * tan 30°) = 0.87. A depth of zero or less has no such ratio and gives 1.
    if (!camera.Orthographic || depth <= 0) {
        return 1;
    }
    return camera.OrthographicSize / (depth * std::tan(camera.FieldOfView * Math::Deg2Rad / 2));
}

// Degrees of yaw. The two waves are out of step, so their sum stays within about 1.57 rather than
// 2.
float SeaSway(float time) {
    return std::sin(time / 2) + std::sin(time / 2 + 1.33f);
}

// Degrees of roll, at most 1 either way.
float SeaRoll(float time) {
    return 0.5f * (std::sin(time) + std::cos(time / 2 + 1.77f));
}

} // namespace

void UIModelPreviewRig::Load(Shared<MenuCharacter::LoadArgs> args) {
    _Preview = StartRoutine(ShowPreview(std::move(args)));
}

bool UIModelPreviewRig::IsVisible() const {
    const Ref<RawImage> image = _Load ? _Load->Image : nullptr;
    return image && image->Enabled() && image->GetSceneObject().ActiveSelf() &&
           image->GetSceneObject().ActiveInHierarchy();
}

Routine UIModelPreviewRig::ShowPreview(Shared<MenuCharacter::LoadArgs> args) {
    _Load = args;
    // Subscribed before the load starts, so that an unload during the wait also reaches
    // `OnUnload`.
    args->Internal.UnloadCB += {this, &UIModelPreviewRig::OnUnload};
    StartRoutine(MenuCharacter::Load(args));
    while (!args->IsCompleted()) {
        co_yield NextFrame;
    }
    _Model = args->Internal.Obj;
    args->ZzzSetParentInternal(GetTransform(), false, false);
    co_yield NextFrame;

    // Kept so that the image can get it back whenever the rig's texture is released.
    Ref<Texture> imageOwnTexture = args->Image ? args->Image->GetTexture() : nullptr;
    // A picture that another preview rendered is not the image's own.
    if (imageOwnTexture.Is<RenderTexture>()) {
        imageOwnTexture = UIModelPreviewRigManager::ClearTexture();
    }
    while (true) {
        if (!RenderFrameInto(*args, imageOwnTexture)) {
            // A still model needs one picture only; rendering resumes when the animation changes.
            while (args->Animation == NoAnimation) {
                co_yield NextFrame;
            }
        }
        co_yield NextFrame;
    }
}

// False only after a model without animation has been rendered into the texture; otherwise the
// caller tries again next frame.
bool UIModelPreviewRig::RenderFrameInto(MenuCharacter::LoadArgs& args, Ref<Texture>& imageOwnTexture) {
    if (args.Pause) {
        return true;
    }
    const Ref<RawImage> image = args.Image;
    if (image && (!image->Enabled() || !image->GetSceneObject().ActiveInHierarchy())) {
        // The image gets its own texture back before the release, or it would go on pointing at a
        // texture that has been given up.
        if (image->GetTexture() != imageOwnTexture) {
            image->SetTexture(imageOwnTexture);
        }
        ReleaseTexture();
        return true;
    }
    // Without a camera of its canvas, the model can only be shown in the image.
    const Ref<Canvas> canvas = image ? image->GetCanvas() : nullptr;
    if (args.NoR2T && canvas && canvas->EventCamera()) {
        if (RT) {
            image->SetTexture(imageOwnTexture);
            ReleaseTexture();
        }
        PlaceInFrontOfCanvasCamera(args);
        return true;
    }
    // Without an image, or before it has a size, the side is 0 and nothing is rendered.
    const Vector2 size = image ? image->GetRectTransform().Size() : Vector2::Zero;
    const int side = static_cast<int>(std::max(size.x, size.y));
    if (side < 1) {
        return true;
    }
    // An image of 300 by 180 has a side of 300 and gets a texture of 256, or less if the manager
    // prefers less.
    const int textureSide = std::min(Math::ClosestPowerOfTwo(side), UIModelPreviewRigManager::PreferedTextureSize(RT));
    if (!RT || RT->Width() != textureSide) {
        ReleaseTexture();
        RT = RenderTexture::GetTemporary(textureSide, textureSide, TextureDepthBits, ERenderTextureFormat::ARGB32);
        if (_Camera) {
            _Camera->TargetTexture = RT;
        }
        if (image) {
            image->SetTexture(RT);
        }
    }
    Render(RT);
    return args.Animation != NoAnimation;
}

void UIModelPreviewRig::Render(Ref<RenderTexture> target) {
    if (!target) {
        Dbg::Error(this, "UIModelPreview: 'target' must not be null.");
        return;
    }
    // The light is on only during this render, so it does not fall on other views.
    if (_Light) {
        _Light->SetEnabled(true);
    }
    if (_RimLight) {
        _RimLight->SendToGpu();
    }
    target->DiscardContents();
    if (_Camera) {
        // The camera gets its former target back, so rendering into another texture does not
        // redirect it.
        const Ref<RenderTexture> previous = _Camera->TargetTexture;
        _Camera->TargetTexture = target;
        _Camera->Render();
        _Camera->TargetTexture = previous;
    }
    if (_Light) {
        _Light->SetEnabled(false);
    }
}

void UIModelPreviewRig::PlaceInFrontOfCanvasCamera(MenuCharacter::LoadArgs& args) {
    RawImage& image = *args.Image;
    const Ref<Canvas> canvas = image.GetCanvas();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera) {
        return;
    }
    const float scale = image.GetTransform().LocalScale().x;
    const Vector2 screenPoint = RectUtility::WorldToScreenPoint(image.GetTransform().Position(), camera);
    // The ray goes through half the image's screen height: for an image at y = 600 it passes
    // through 300.
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y / 2});
    // A smaller image pushes the model along `zOffset`: with a plane distance of 10, a `zOffset`
    // of 2 and a scale of 0.5 the depth is 10 + 2 + 1 = 13.
    const float depth = canvas->PlaneDistance() + zOffset + (1 - scale) * zOffset;
    const Plane plane(camera->GetTransform().Forward(), Vector3(0, 0, depth));
    const std::optional<float> distance = plane.Raycast(ray);
    if (!distance) {
        return;
    }
    const float seen = PerspectiveLikeScale(*camera, depth);
    Transform& placement = GetTransform();
    placement.SetPosition(ray.GetPoint(*distance) + Vector3::Up * ((1 - scale) * yOffset * seen));
    // The canvas camera stays put, so the model turns the opposite way instead: an angle of 30
    // gives a yaw of 150.
    placement.SetEulerAngles({0, FacingYaw - CameraAngle, 0});
    // A nearer camera setting means a larger model: a distance of 3 gives a factor of 6 / 3 = 2.
    // `CameraPosition.x` must not be 0.
    placement.SetLocalScale(Vector3::One * (scaleOffset * scale * (ScaleReferenceDistance / CameraPosition.x) * seen));
    Color color = image.GetColor();
    // Transparent rather than disabled, because a disabled image counts as hidden in
    // `RenderFrameInto`.
    color.a = 0;
    image.SetColor(color);
}

void UIModelPreviewRig::ReleaseTexture() {
    // The camera lets go of the texture before it is released.
    if (_Camera) {
        _Camera->TargetTexture = nullptr;
    }
    RenderTexture::ReleaseTemporary(RT);
    RT = nullptr;
}

void UIModelPreviewRig::WhenUpdated() {
    UpdateCamera();
}

void UIModelPreviewRig::UpdateCamera() {
    float roll = 0;
    if (_Model) {
        CameraLookAtXOffset = _Model->CameraLookAtXOffset;
        CameraLookAtYOffset = _Model->CameraLookAtYOffset;
        CameraPosition = _Model->CameraPosition;
        // Unscaled, so the motion goes on while game time is slowed or stopped.
        const float time = Time::UnscaledTime();
        // Derived from the clock instead of summed up: after 20 seconds, 440 degrees wrap to 80.
        CameraAngle = _Model->CameraRotate ? std::fmod(OrbitSpeed * time, FullTurn) : _Model->CameraAngle;
        if (_Model->CameraSeaMotion) {
            CameraAngle += SeaSway(time);
            roll = SeaRoll(time);
        }
    }
    // The sway can push an orbit past a full turn, such as 359.5 + 1.2 = 360.7, which becomes 0.7.
    if (CameraAngle > FullTurn) {
        CameraAngle -= FullTurn;
    }
    if (!_Camera) {
        return;
    }
    Transform& eye = _Camera->GetTransform();
    const Vector3 localPosition =
        Quaternion::AngleAxis(CameraAngle, Vector3::Up) * Vector3::Forward * CameraPosition.x +
        Vector3::Up * CameraPosition.y;
    eye.SetLocalPosition(localPosition);
    // `LookAt` takes a world position, so the offsets are added to the parent's position along the
    // world axes.
    const Vector3 parent = eye.Parent() ? eye.Parent()->Position() : Vector3::Zero;
    eye.LookAt(parent + Vector3(CameraLookAtXOffset, CameraLookAtYOffset, 0));
    // Applied after `LookAt`, which would overwrite it, and multiplied on the right so that the
    // eye rolls about its own viewing axis.
    eye.SetRotation(eye.Rotation() * Quaternion::AngleAxis(roll, Vector3::Forward));
    _Camera->FarClipPlane = localPosition.Magnitude() + FarPlaneMargin;
}

void UIModelPreviewRig::OnUnload(const Shared<MenuCharacter::LoadArgs>& args) {
    ReleaseTexture();
    // Cleared before the pool takes the rig, so that its next user does not start with the old
    // model's camera settings.
    _Model = nullptr;
    _Load = nullptr;
    args->Internal.UnloadCB -= {this, &UIModelPreviewRig::OnUnload};
    GameObjectPool::Return(GetSceneObject());
}

void UIModelPreviewRig::WhenEnabled() {
    // Camera and light stay off between renders; `Render` draws on demand.
    if (_Camera) {
        _Camera->SetEnabled(false);
    }
    if (_Light) {
        _Light->SetEnabled(false);
    }
}

void UIModelPreviewRig::WhenDisabled() {
    ReleaseTexture();
}

void UIModelPreviewRig::WhenDestroyed() {
    ReleaseTexture();
    // The load can outlive the rig, so the handler must not stay registered with it.
    if (_Load) {
        _Load->Internal.UnloadCB -= {this, &UIModelPreviewRig::OnUnload};
    }
}

} // namespace Vantreel
