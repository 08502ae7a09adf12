#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Slides a rectangle in to where it was at the first `Show`, and out again.
struct TestPosTween {
    REFLECTED_VALUE(TestPosTween);

    Ref<RectTransform> Target;
    /// From the visible position to the hidden one.
    Vector2 Offset{0, 150};
    float Duration = 0.2f;

    /// An independent tween runs on unscaled time. Both are empty without a target.
    Tween Show(bool isIndependentUpdate);
    Tween Hide(bool isIndependentUpdate) const;

private:
    Tween Slide(Vector2 from, Vector2 to, bool isUnscaled) const;

    bool _Initialized = false;
    Vector2 _VisiblePos;
    Vector2 _HiddenPos;
};

} // namespace Vantreel
