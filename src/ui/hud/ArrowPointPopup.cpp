/*
 * Shows the one arrow that the mode picks and slides the pop-up sideways to bring that arrow's tip
 * to the target. SetPosition first places the pop-up on the target and measures the tip's world
 * position only after that move.
 */
#include "ui/hud/ArrowPointPopup.h"

namespace Vantreel {

REFLECT(ArrowPointPopup, type) {
    type.FIELD(LeftArrow).FIELD(CenterArrow).FIELD(RightArrow).FIELD(Mode);
}

void ArrowPointPopup::WhenCreated() {
    HideAllArrows();
}

Ref<Transform> ArrowPointPopup::ArrowOf(EMode mode) const {
    switch (mode) {
    case EMode::Left:
        return LeftArrow;
    case EMode::Center:
        return CenterArrow;
    case EMode::Right:
        return RightArrow;
    }
    return nullptr;
}

void ArrowPointPopup::HideAllArrows() {
    for (const Ref<Transform>& arrow : {LeftArrow, CenterArrow, RightArrow}) {
        if (arrow) {
            arrow->GetSceneObject().SetActive(false);
        }
    }
}

Vector3 ArrowPointPopup::EnableAndGetPivot() {
    const Ref<Transform> arrow = ArrowOf(Mode);
    if (!arrow) {
        return Vector3::Zero;
    }
    arrow->GetSceneObject().SetActive(true);
    return GetPivot(*arrow);
}

void ArrowPointPopup::SetPosition(EMode mode, Vector3 position) {
    Mode = mode;
    HideAllArrows();
    GetTransform().SetPosition(position);
    const Vector3 tip = EnableAndGetPivot();
    // With the target at x 100 and the tip at 130, the pop-up moves to 70, which carries the tip
    // to 100.
    GetTransform().SetPosition(position - Vector3(tip.x - position.x, 0.0f, 0.0f));
}

} // namespace Vantreel
