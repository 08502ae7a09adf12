#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector2.h"

namespace Engine {

ENUM(EGestureState, Ready, Started, InProgress, Failed, Ended);

/// The state of a continuous gesture with both endings taken as one.
ENUM(EGesturePhase, None, Started, Updated, Ended);

FLAGS(ESwipeDirection, None = 0, Right = 1, Left = 2, Up = 4, Down = 8, UpperLeft = 16, UpperRight = 32,
      LowerRight = 64, LowerLeft = 128);

/// On the screen's glass; a typical density stands in when the screen does not know its own.
float PixelsToCentimetres(float pixels);

/// What a recogniser knows of one gesture. It is shared with the handlers, which may keep it and may put `State` back
/// to `InProgress` to prolong the gesture. Positions are screen pixels.
struct Gesture {
    virtual ~Gesture() = default;

    EGestureState State = EGestureState::Ready;
    Vector2 StartPosition;
    Vector2 Position;
    /// Real seconds since the gesture started.
    float ElapsedTime = 0.0f;
    /// The fingers that started it, for `Input::IsFingerDown`.
    std::vector<int> FingerIds;

    EGesturePhase Phase() const;
    bool IsUnderWay() const { return State == EGestureState::Started || State == EGestureState::InProgress; }
    Vector2 TotalMove() const { return Position - StartPosition; }
};

struct TapGesture : Gesture {
    int Taps = 0;
};

struct DragGesture : Gesture {
    /// The movement in this frame.
    Vector2 DeltaMove;
    Vector2 LastDelta;
    Vector2 LastPosition;
};

struct SwipeGesture : Gesture {
    ESwipeDirection Direction = ESwipeDirection::None;
};

struct PinchGesture : Gesture {
    /// By how many pixels the fingers moved apart in this frame.
    float Delta = 0.0f;

    float DeltaCentimetres() const { return PixelsToCentimetres(Delta); }
};

struct TwistGesture : Gesture {
    /// Degrees that the fingers turned anticlockwise in this frame.
    float DeltaRotation = 0.0f;
};

} // namespace Engine
