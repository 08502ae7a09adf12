/*
 * Turns one held finger into a drag gesture that is refreshed and reported on each recognition
 * call.
 */
#include "game/session/TouchDownRecognizer.h"

namespace Vantreel {

REFLECT(TouchDownRecognizer, type) {}

void TouchDownRecognizer::OnBegin(const Fingers& fingers) {
    auto& touch = Record<DragGesture>();
    // All three positions start equal, so the first delta is measured from the touch point.
    touch.StartPosition = touch.Position = touch.LastPosition = fingers.Centre();
    touch.DeltaMove = touch.LastDelta = Vector2();
}

EGestureState TouchDownRecognizer::OnRecognize(const Fingers& fingers) {
    // Lifting the finger ends the gesture; a second finger fails it.
    if (fingers.Count() != 1) {
        return fingers.Count() == 0 ? EGestureState::Ended : EGestureState::Failed;
    }
    auto& touch = Record<DragGesture>();
    touch.Position = fingers.Centre();
    // Saved before the next line overwrites it.
    touch.LastDelta = touch.DeltaMove;
    touch.DeltaMove = touch.Position - touch.LastPosition;
    touch.LastPosition = touch.Position;
    RaiseEvent();
    return EGestureState::InProgress;
}

} // namespace Vantreel
