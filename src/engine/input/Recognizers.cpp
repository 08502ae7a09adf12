/*
 * Judges frame by frame whether the fingers make a tap, drag, swipe, pinch or twist. `CanBegin`
 * tests whether a gesture may start, `OnBegin` prepares its record, and `OnRecognize` updates the
 * record and returns the gesture's state. Taps and swipes are judged on release, while drags,
 * pinches and twists raise an event in each frame that keeps them in progress. A recognizer's
 * record is created once and reused, so what an earlier gesture left in it has to be overwritten.
 */
#include "engine/input/Recognizers.h"

namespace Engine {

namespace {

/// In progress with exactly the required fingers, ended with fewer, failed with more.
EGestureState StateByCount(const Fingers& fingers, int required) {
    // The count alone is not enough: when one finger lifts and another lands within a frame it
    // stays the same, yet the centre jumps. With 2 required, 1 finger gives `Ended`, while 3, or 2
    // with a new one, give `Failed`.
    if (fingers.Count() == required && !fingers.HasNewFinger()) {
        return EGestureState::InProgress;
    }
    return fingers.Count() < required ? EGestureState::Ended : EGestureState::Failed;
}

ESwipeDirection DirectionOf(Vector2 move) {
    using enum ESwipeDirection;
    // Sectors of 45 degrees, centred on their directions. A move at -45 degrees repeats to 315,
    // and 315 / 45 picks entry 7, `LowerRight`; one at 350 rounds to 8, which the remainder wraps
    // back to `Right`.
    constexpr std::array Anticlockwise{Right, UpperRight, Up, UpperLeft, Left, LowerLeft, Down, LowerRight};
    constexpr float SectorDegrees = 360.0f / Anticlockwise.size();
    const float degrees = Math::Repeat(Vector2::SignedAngle(Vector2::Right, move), 360.0f);
    return Anticlockwise[static_cast<std::size_t>(Math::RoundToInt(degrees / SectorDegrees)) % Anticlockwise.size()];
}

} // namespace

REFLECT(TapRecognizer, type) {
    type.FIELD(RequiredTaps).FIELD(MoveTolerance).FIELD(MaxDelayBetweenTaps);
}

std::string_view TapRecognizer::DefaultEventMessageName() const {
    return RequiredTaps == 2 ? "OnDoubleTap" : "OnTap";
}

bool TapRecognizer::CanBegin(const Fingers& fingers) const {
    return GestureRecognizer::CanBegin(fingers) && fingers.HasNewFinger();
}

void TapRecognizer::OnBegin(const Fingers&) {
    Record<TapGesture>().Taps = 0;
    _ReleasedAt.reset();
}

EGestureState TapRecognizer::OnRecognize(const Fingers& fingers) {
    auto& tap = Record<TapGesture>();
    if (fingers.Count() > RequiredFingerCount) {
        return EGestureState::Failed;
    }
    // The series is between two taps. With the default delay of 0.25 seconds, a release at 0.10
    // still waits for the next touch at 0.30 but has failed by 0.40.
    if (_ReleasedAt) {
        const bool isTooLate = tap.ElapsedTime - *_ReleasedAt > MaxDelayBetweenTaps;
        if (fingers.Count() == 0) {
            return isTooLate ? EGestureState::Failed : EGestureState::InProgress;
        }
        // A touch that does not continue the series is the first of a new one.
        if (isTooLate || HasStrayed(fingers)) {
            tap.Taps = 0;
            // Without the new start, the `HasStrayed` test below would measure from the old series
            // and could fail this tap.
            tap.StartPosition = fingers.Centre();
        }
        _ReleasedAt.reset();
    }
    if (HasStrayed(fingers)) {
        return EGestureState::Failed;
    }
    tap.Position = fingers.Centre();
    // A tap counts once the last finger is up. With `RequiredTaps` at 2, the first release notes
    // its time and stays in progress, and the second ends the gesture.
    if (fingers.Count() == 0) {
        _ReleasedAt = tap.ElapsedTime;
        ++tap.Taps;
    }
    return tap.Taps >= RequiredTaps ? EGestureState::Ended : EGestureState::InProgress;
}

bool TapRecognizer::HasStrayed(const Fingers& fingers) const {
    return PixelsToCentimetres(Vector2::Distance(fingers.Centre(), Record<TapGesture>().StartPosition)) > MoveTolerance;
}

REFLECT(DragRecognizer, type) {
    type.FIELD(MoveTolerance);
}

std::string_view DragRecognizer::DefaultEventMessageName() const {
    return RequiredFingerCount == 2 ? "OnTwoFingerDrag" : "OnDrag";
}

// Two fingers that part faster than they travel are pinching.
bool DragRecognizer::CanBegin(const Fingers& fingers) const {
    // The strict comparison leaves a tie to `PinchRecognizer`, which tests with `>=`, so the same
    // fingers cannot satisfy both.
    return GestureRecognizer::CanBegin(fingers) && PixelsToCentimetres(fingers.Travel()) > MoveTolerance &&
           fingers.Travel() > fingers.Stretch();
}

void DragRecognizer::OnBegin(const Fingers& fingers) {
    auto& drag = Record<DragGesture>();
    drag.StartPosition = fingers.StartCentre();
    // The first delta holds the whole way since the touch, including the part spent on passing
    // `MoveTolerance`.
    drag.DeltaMove = drag.TotalMove();
    drag.LastDelta = {};
    drag.LastPosition = drag.Position;
}

EGestureState DragRecognizer::OnRecognize(const Fingers& fingers) {
    auto& drag = Record<DragGesture>();
    const EGestureState state = StateByCount(fingers, RequiredFingerCount);
    // When one of two fingers lifts, the centre of what is left would lie elsewhere, so `Position`
    // keeps its last value.
    if (state == EGestureState::InProgress || fingers.Count() == 0) {
        drag.Position = fingers.Centre();
    }
    if (state == EGestureState::InProgress) {
        // If the centre goes from 10 to 14 to 20, the last step leaves 4 in `LastDelta` and 6 in
        // `DeltaMove`.
        drag.LastDelta = std::exchange(drag.DeltaMove, drag.Position - drag.LastPosition);
        drag.LastPosition = drag.Position;
        RaiseEvent();
    }
    return state;
}

void DragRecognizer::OnFinish() {
    auto& drag = Record<DragGesture>();
    drag.LastDelta = std::exchange(drag.DeltaMove, {});
}

REFLECT(SwipeRecognizer, type) {
    type.FIELD(MinDistance).FIELD(MinVelocity).FIELD(MaxDuration);
}

bool SwipeRecognizer::CanBegin(const Fingers& fingers) const {
    return GestureRecognizer::CanBegin(fingers) && fingers.HasNewFinger();
}

void SwipeRecognizer::OnBegin(const Fingers&) {
    Record<SwipeGesture>().Direction = ESwipeDirection::None;
}

EGestureState SwipeRecognizer::OnRecognize(const Fingers& fingers) {
    auto& swipe = Record<SwipeGesture>();
    const EGestureState state = StateByCount(fingers, RequiredFingerCount);
    if (state == EGestureState::Failed || swipe.ElapsedTime > MaxDuration) {
        return EGestureState::Failed;
    }
    swipe.Position = fingers.Centre();
    if (state == EGestureState::InProgress) {
        return state;
    }
    const float distance = PixelsToCentimetres(swipe.TotalMove().Magnitude());
    // Multiplying avoids dividing by an elapsed time of zero. By default a stroke of 0.5 seconds
    // needs 5 * 0.5 = 2.5 cm, while one of 0.2 seconds is held to the 2 cm of `MinDistance`.
    if (distance < MinDistance || distance < MinVelocity * swipe.ElapsedTime) {
        return EGestureState::Failed;
    }
    swipe.Direction = DirectionOf(swipe.TotalMove());
    return EGestureState::Ended;
}

REFLECT(PinchRecognizer, type) {
    type.FIELD(MinDistance);
}

PinchRecognizer::PinchRecognizer() : GestureRecognizer(MakeShared<PinchGesture>(), EKind::Continuous) {
    RequiredFingerCount = 2;
}

bool PinchRecognizer::CanBegin(const Fingers& fingers) const {
    return GestureRecognizer::CanBegin(fingers) && PixelsToCentimetres(fingers.Stretch()) > MinDistance &&
           fingers.Stretch() >= fingers.Travel();
}

void PinchRecognizer::OnBegin(const Fingers& fingers) {
    // Covers the change since the touch: a spread that grew from 200 to 240 pixels starts with 40.
    // Closing fingers give a negative value.
    Record<PinchGesture>().Delta = fingers.Spread().Magnitude() - fingers.StartSpread().Magnitude();
}

EGestureState PinchRecognizer::OnRecognize(const Fingers& fingers) {
    const EGestureState state = StateByCount(fingers, RequiredFingerCount);
    if (state == EGestureState::InProgress) {
        auto& pinch = Record<PinchGesture>();
        pinch.Position = fingers.Centre();
        pinch.Delta = fingers.Spread().Magnitude() - fingers.PreviousSpread().Magnitude();
        RaiseEvent();
    }
    return state;
}

void PinchRecognizer::OnFinish() {
    Record<PinchGesture>().Delta = 0.0f;
}

REFLECT(TwistRecognizer, type) {
    type.FIELD(MinRotation);
}

TwistRecognizer::TwistRecognizer() : GestureRecognizer(MakeShared<TwistGesture>(), EKind::Continuous) {
    RequiredFingerCount = 2;
}

bool TwistRecognizer::CanBegin(const Fingers& fingers) const {
    return GestureRecognizer::CanBegin(fingers) &&
           Vector2::Angle(fingers.StartSpread(), fingers.Spread()) > MinRotation;
}

void TwistRecognizer::OnBegin(const Fingers& fingers) {
    Record<TwistGesture>().DeltaRotation = Vector2::SignedAngle(fingers.StartSpread(), fingers.Spread());
}

EGestureState TwistRecognizer::OnRecognize(const Fingers& fingers) {
    const EGestureState state = StateByCount(fingers, RequiredFingerCount);
    if (state == EGestureState::InProgress) {
        auto& twist = Record<TwistGesture>();
        twist.Position = fingers.Centre();
        // Measured from the previous frame, a long turn adds up correctly; measured from the
        // start, 200 degrees would read as -160.
        twist.DeltaRotation = Vector2::SignedAngle(fingers.PreviousSpread(), fingers.Spread());
        RaiseEvent();
    }
    return state;
}

void TwistRecognizer::OnFinish() {
    Record<TwistGesture>().DeltaRotation = 0.0f;
}

} // namespace Engine
