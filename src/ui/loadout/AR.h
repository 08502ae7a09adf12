#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
}

namespace Vantreel {

/// The device's augmented-reality camera, as the viewer would use it.
class ARCameraManager final : public SceneBehaviour {
    REFLECTED(ARCameraManager, SceneBehaviour);

public:
    Ref<Camera> ARCamera;
};

/// The door to the augmented-reality viewer, which this build keeps switched off.
class AR final {
public:
    AR() = delete;

    static bool IsSupported() { return false; }
    static bool HasAccessToCamera() { return false; }
    static bool HasAccessToPhotoAlbum() { return false; }
    /// Tells the player that the feature is not available, and gives no camera.
    static Ref<ARCameraManager> CreateARCamera();
    static void StartTrackingEvents(Ref<Object> tracker);
    static void StopTrackingEvents(Ref<Object> tracker);
    /// The pop-up of `CreateARCamera`.
    static void ShowFeatureRestricted();
};

} // namespace Vantreel
