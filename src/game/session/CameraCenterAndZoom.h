#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
}

namespace Vantreel {

class CameraMove;

/// Blends the game camera close to the player and back, with `CameraMove` switched off meanwhile.
class CameraCenterAndZoom final : public SceneBehaviour {
    REFLECTED(CameraCenterAndZoom, SceneBehaviour);

public:
    /// Empty outside an action level.
    static inline Ref<CameraCenterAndZoom> Instance;

    /// Zoomed in, or zooming in.
    bool IsActive() const { return _Active; }

    /// Comes to that fraction of the present distance; with `updateTarget` the close-up follows the player.
    void Activate(bool updateTarget, float zoomInFactor);
    void ActivateWithDistance(bool updateTarget, float distance);
    void Deactivate();

    /// The close-up's position. It needs a player.
    Vector3 GetBlendToPos() const;

private:
    void WhenCreated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;

    void StartBlend(Vector3 position, float fieldOfView);

    Ref<Camera> _Camera;
    Ref<CameraMove> _CameraMove;
    bool _Active = false;
    /// From `Activate` until the way back has ended.
    bool _HoldsCamera = false;
    bool _UpdateTarget = false;
    float _ZoomInFactor = 0.0f;
    Vector3 _PivotOffset;
    Vector3 _OriginalPos;
    Vector3 _BlendFromPos;
    Vector3 _BlendToPos;
    float _OriginalFOV = 0.0f;
    float _BlendFromFOV = 0.0f;
    float _BlendToFOV = 0.0f;
    float _BlendProgress = 0.0f;
};

} // namespace Vantreel
