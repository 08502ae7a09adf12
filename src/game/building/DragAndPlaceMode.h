#pragma once

#include "framework/Vantreel.h"
#include "framework/effects/EffectHandle.h"

namespace Vantreel {

class CameraMove;

/// While the player drags a consumable or a companion onto the level, it slows time, shows a title, leads the camera
/// after the finger and keeps the hero from following the touch.
class DragAndPlaceMode final : public SceneBehaviour {
    REFLECTED(DragAndPlaceMode, SceneBehaviour);

public:
    static Ref<DragAndPlaceMode> Instance();
    static bool HasInstance();

    bool IsInPlaceMode() const { return _IsInPlaceMode; }
    /// False when it is on already. The title may be empty.
    bool EnterPlaceMode(std::string_view title);
    /// The height is ignored.
    void SetCameraLookAt(Vector3 pos);
    /// Gives the camera back to the hero.
    void ExitPlaceMode();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void ShowTitle(std::string_view title);

    EffectHandle _TitleVFX;
    Ref<CameraMove> _CameraMove;
    Ref<Transform> _CameraLookAt;
    float _TimeScale = 1.0f;
    float _TimeScaleVel = 0.0f;
    bool _IsInPlaceMode = false;
};

} // namespace Vantreel
