#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// What the finger did on the 3D view in one frame.
ENUM(EInputGestures, None, Tap, DelayedTap, DoubleTap, Drag, Swipe, Circle, Move, UITap);

/// One frame's touch input on the 3D view.
struct InputValues {
    /// In pixels.
    Vector2 ScreenPoint;
    /// In the world.
    Vector3 InputPoint;
    /// On the ground; zero when there is none.
    Vector3 FloorPoint;
    bool InputIsTouched = false;
    bool InputIsMoving = false;
    bool InputWasMoving = false;
    Vector3 InputDirection;
    /// The object under the finger.
    Ref<SceneObject> InputObject;
    EInputGestures InputGesture = EInputGestures::None;
    bool DragJustStarted = false;
};

} // namespace Vantreel
