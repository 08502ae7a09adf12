#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/Vantreel.h"

namespace Vantreel {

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
