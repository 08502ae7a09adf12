#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Turns the touches on the 3D view into game input.
class InputController {
public:
    /// Of several in one frame, the highest wins.
    ENUM(EInputGestures, None, Tap, DelayedTap, DoubleTap, Drag, Swipe, Circle, Move, UITap, Count);

    /// What the finger does in one frame.
    struct InputValues {
        Vector2 ScreenPoint;
        Vector3 InputPoint;
        Vector3 FloorPoint;
        bool InputIsTouched = false;
        bool InputIsMoving = false;
        bool InputWasMoving = false;
        Vector3 InputDirection;
        Ref<Transform> InputObject;
        EInputGestures InputGesture = EInputGestures::None;

        bool DragJustStarted() const {
            return InputGesture == EInputGestures::Drag && InputIsTouched && !InputIsMoving;
        }
    };

    /// Every touch is a drag from the start, and taps are told from it.
    static inline bool UseNewControls = false;

    /// All zero in a scene without a controller.
    static InputValues CurrentInput();
};

} // namespace Vantreel
