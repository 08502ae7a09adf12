#pragma once

#include "tutorial/TutorialBase.h"

namespace Vantreel {

class CameraMove;

/// The tutorial step that steers the game camera to an object, or to the point of interest that a free-flow hint
/// named, or hands the camera back to the hero. It ends when the camera has arrived.
class TutorialMoveCamera final : public TutorialBase {
    REFLECTED(TutorialMoveCamera, TutorialBase);

public:
    ENUM(TutorialCameraMoveType, Default, PointOfInterest);

    /// The object to look at.
    Ref<SceneObject> TargetActor;
    /// End the tutorial view instead: back to the hero, or free dragging.
    bool Deactivate = false;
    /// With `Deactivate`: free dragging instead of following the hero.
    bool DoNotMoveBackToPlayer = false;

    /// The object that the next step of move type `PointOfInterest` looks at; cleared when a scene unloads.
    static void SetPOI(Ref<SceneObject> poi);

    bool Run() override;
    void Finish() override;

private:
    void ResetRunState() override;
    bool SetUp();

    static inline Ref<SceneObject> _PointOfInterest;

    /// With `PointOfInterest` and no `TargetActor`, the step looks at the point of interest.
    TutorialCameraMoveType _MoveType = TutorialCameraMoveType::Default;

    bool _IsInitialized = false;
    Ref<CameraMove> _CameraMove;
    std::optional<bool> _Skip;
};

} // namespace Vantreel
