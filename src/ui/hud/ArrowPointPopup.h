#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A pop-up with an arrow on its left, centre and right, which points its active arrow at a place.
class ArrowPointPopup final : public SceneBehaviour {
    REFLECTED(ArrowPointPopup, SceneBehaviour);

public:
    ENUM(EMode, Left, Center, Right);

    /// Children of the pop-up; each one's position is its tip.
    Ref<Transform> LeftArrow;
    Ref<Transform> CenterArrow;
    Ref<Transform> RightArrow;
    EMode Mode = EMode::Center;

    /// Moves the pop-up so that the arrow of that mode, the only one shown, has its tip at `position`'s x; the
    /// pop-up's y and z are those of `position`.
    void SetPosition(EMode mode, Vector3 position);
    void HideAllArrows();
    /// The world position of the current mode's arrow, which is shown; zero for no such arrow.
    Vector3 EnableAndGetPivot();
    static Vector3 GetPivot(const Transform& arrow) { return arrow.Position(); }

private:
    void WhenCreated() override;

    Ref<Transform> ArrowOf(EMode mode) const;
};

} // namespace Vantreel
