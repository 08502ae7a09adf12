#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A touch that is held, with the taps that it has made.
struct TouchGesture : Gesture {
    int Taps() const { return _Taps; }
    void SetTaps(int taps) { _Taps = taps; }

    bool Down = false;
    bool WasDown = false;
    /// Real seconds.
    float LastTouchTime = 0.0f;

private:
    int _Taps = 0;
};

/// Reports a `DragGesture` as "OnTouch" in every frame in which exactly one finger is down, moving or not.
class TouchDownRecognizer final : public GestureRecognizer {
    REFLECTED(TouchDownRecognizer, GestureRecognizer);

public:
    TouchDownRecognizer() : GestureRecognizer(MakeShared<DragGesture>(), EKind::Continuous) {}

private:
    std::string_view DefaultEventMessageName() const override { return "OnTouch"; }
    void OnBegin(const Fingers& fingers) override;
    EGestureState OnRecognize(const Fingers& fingers) override;
};

} // namespace Vantreel
