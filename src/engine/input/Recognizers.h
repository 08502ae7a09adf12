#pragma once

#include "engine/input/GestureRecognizer.h"

// Distances are centimetres on the glass and times are real seconds, so that gestures feel alike on every screen.

namespace Engine {

/// Reports a `TapGesture` as "OnTap", or as "OnDoubleTap" when it requires two taps.
class TapRecognizer final : public GestureRecognizer {
    REFLECTED(TapRecognizer, GestureRecognizer);

public:
    int RequiredTaps = 1;
    float MoveTolerance = 0.4f;
    float MaxDelayBetweenTaps = 0.25f;

    TapRecognizer() : GestureRecognizer(MakeShared<TapGesture>(), EKind::Discrete) {}

private:
    std::string_view DefaultEventMessageName() const override;
    bool CanBegin(const Fingers& fingers) const override;
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;

    bool HasStrayed(const Fingers& fingers) const;

    /// The gesture's elapsed time when the last tap was released; nothing while a finger is down.
    std::optional<float> _ReleasedAt;
};

/// Reports a `DragGesture` in every frame as "OnDrag", or as "OnTwoFingerDrag" when it requires two fingers. It ends
/// when a finger lifts and fails when another joins.
class DragRecognizer final : public GestureRecognizer {
    REFLECTED(DragRecognizer, GestureRecognizer);

public:
    float MoveTolerance = 0.25f;

    DragRecognizer() : GestureRecognizer(MakeShared<DragGesture>(), EKind::Continuous) {}

private:
    std::string_view DefaultEventMessageName() const override;
    bool CanBegin(const Fingers& fingers) const override;
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;
    void OnFinish() override;
};

/// Reports a `SwipeGesture` as "OnSwipe" when a short, fast stroke is released.
class SwipeRecognizer final : public GestureRecognizer {
    REFLECTED(SwipeRecognizer, GestureRecognizer);

public:
    float MinDistance = 2.0f;
    /// Centimetres a second, over the whole stroke.
    float MinVelocity = 5.0f;
    float MaxDuration = 0.5f;

    SwipeRecognizer() : GestureRecognizer(MakeShared<SwipeGesture>(), EKind::Discrete) {}

private:
    std::string_view DefaultEventMessageName() const override { return "OnSwipe"; }
    bool CanBegin(const Fingers& fingers) const override;
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;
};

/// Reports a `PinchGesture` in every frame as "OnPinch".
class PinchRecognizer final : public GestureRecognizer {
    REFLECTED(PinchRecognizer, GestureRecognizer);

public:
    float MinDistance = 0.25f;

    PinchRecognizer();

private:
    std::string_view DefaultEventMessageName() const override { return "OnPinch"; }
    bool CanBegin(const Fingers& fingers) const override;
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;
    void OnFinish() override;
};

/// Reports a `TwistGesture` in every frame as "OnTwist".
class TwistRecognizer final : public GestureRecognizer {
    REFLECTED(TwistRecognizer, GestureRecognizer);

public:
    /// Degrees.
    float MinRotation = 10.0f;

    TwistRecognizer();

private:
    std::string_view DefaultEventMessageName() const override { return "OnTwist"; }
    bool CanBegin(const Fingers& fingers) const override;
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;
    void OnFinish() override;
};

} // namespace Engine
