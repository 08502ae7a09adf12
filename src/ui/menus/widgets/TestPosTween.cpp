/*
 * Moves a rectangle between two positions that are measured once, in the first Show with a target.
 * Hide relies on them, so Show has to come first.
 */
#include "ui/menus/widgets/TestPosTween.h"

#include "engine/tween/UiTweens.h"

namespace Vantreel {

REFLECT(TestPosTween, type) {
    type.FIELD(Target).FIELD(Offset).FIELD(Duration);
}

Tween TestPosTween::Show(bool isIndependentUpdate) {
    if (Target && !std::exchange(_Initialized, true)) {
        _VisiblePos = Target->AnchoredPosition();
        // With the default offset, a target resting at (10, 20) hides at (10, 170).
        _HiddenPos = _VisiblePos + Offset;
    }
    return Slide(_HiddenPos, _VisiblePos, isIndependentUpdate);
}

Tween TestPosTween::Hide(bool isIndependentUpdate) const {
    return Slide(_VisiblePos, _HiddenPos, isIndependentUpdate);
}

Tween TestPosTween::Slide(Vector2 from, Vector2 to, bool isUnscaled) const {
    if (!Target) {
        return {};
    }
    // Jumps to the start, so the slide covers the whole way wherever the target was.
    Target->SetAnchoredPosition(from);
    return Tweens::MoveAnchored(Target, to, Duration).SetUnscaled(isUnscaled);
}

} // namespace Vantreel
