#pragma once

#include "framework/effects/EffectHandle.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

class CameraMove;

/// The tutorial step that flies the camp's ship along a path of key points while the game camera follows it. The ship
/// parts cannot be touched during the flight.
class TutorialMoveCameraToShip final : public TutorialBase {
    REFLECTED(TutorialMoveCameraToShip, TutorialBase);

public:
    Ref<Transform> Ship;
    /// The path: positions and headings, in order. Without any the step ends at once.
    std::vector<Ref<Transform>> ShipKeyTransforms;
    /// An effect template attached to the ship during the flight.
    Ref<SceneObject> ShipEffect;
    /// Metres per second.
    float SpeedMove = 2.0f;
    /// Degrees per second.
    float SpeedRotate = 7.0f;

    bool Run() override;
    void Finish() override;

private:
    void ResetRunState() override;
    bool SetUp();
    /// True when the last key point has been reached.
    bool FlightStep();
    void EndFlight();

    bool _IsInitialized = false;
    Ref<CameraMove> _CameraMove;
    /// The key point that the ship heads for.
    int _CurrentIndex = 0;
    std::optional<bool> _Skip;
    EffectHandle _ShipEffectHandle;
};

} // namespace Vantreel
