#pragma once

#include "engine/rendering/Camera.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Keeps a unit quad, which should be a child of the camera, just in front of it and exactly as large as its view.
class CameraOverlay final : public SceneBehaviour {
    REFLECTED(CameraOverlay, SceneBehaviour);

public:
    /// By default the main camera.
    Ref<Engine::Camera> Camera;

    /// Metres beyond the near clip plane; it also orders several overlays.
    float Depth = 0.01f;

private:
    void WhenCreated() override;
    void WhenLateUpdated() override;
};

/// Gives the camera on its object the field of view, depth and clip planes of another.
class CloneCameraProperties final : public SceneBehaviour {
    REFLECTED(CloneCameraProperties, SceneBehaviour);

public:
    Ref<Camera> ClonedCamera;

private:
    void WhenCreated() override { _ThisCamera = GetComponent<Camera>(); }
    void WhenEnabled() override { CopyProperties(); }
    void WhenUpdated() override { CopyProperties(); }

    void CopyProperties() const;

    Ref<Camera> _ThisCamera;
};

/// Marks a camera whose view a notched screen would cut into. It changes nothing.
class IPhoneXCameraFix final : public SceneBehaviour {
    REFLECTED(IPhoneXCameraFix, SceneBehaviour);

private:
    void WhenCreated() override { _Camera = GetComponent<Camera>(); }

    Ref<Camera> _Camera;
};

} // namespace Vantreel
