#include "ui/system/popups/CreditsScreen.h"

#include "engine/time/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/menus/widgets/ScrollPropagator.h"

namespace Vantreel {

REFLECT(CreditsScreen, type) {
    type.FIELD(_ScrollRect).FIELD(_SpacerTop).FIELD(_SpacerBottom);
}

void CreditsScreen::OnShowing() {
    Super::OnShowing();
    if (const Ref<ScrollPropagator> propagator = _ScrollRect->GetComponent<ScrollPropagator>()) {
        propagator->PropagateTo = this;
    }
    // As tall as the visible part of the credits, so that they come in from below its bottom edge and leave above its
    // top one. The screen's own height would leave the view empty for long where the credits sit in a window.
    const RectTransform& view = _ScrollRect->Viewport ? *_ScrollRect->Viewport : _ScrollRect->GetRectTransform();
    const float height = view.GetRect().height;
    for (const Ref<LayoutElement> spacer : {_SpacerTop, _SpacerBottom}) {
        if (spacer) {
            spacer->SetMinHeight(height);
            spacer->SetPreferredHeight(height);
        }
    }
    _ScrollRect->SetVerticalNormalizedPosition(1);
    _IsScrolling = false;
}

void CreditsScreen::WhenUpdated() {
    if (!_ScrollRect) {
        return;
    }
    if (_ScrollRect->VerticalNormalizedPosition() <= 0) {
        _ScrollRect->SetVerticalNormalizedPosition(1);
        return;
    }
    if (_IsScrolling) {
        return;
    }
    // By real time: the options, and with them the credits, also open from the pause menu of a fight, where the game's
    // time stands still and the credits would never come in.
    if (std::abs(_ScrollRect->Velocity().y) <= ScrollingVelocityThreshold) {
        _ScrollRect->SetVerticalNormalizedPosition(_ScrollRect->VerticalNormalizedPosition() -
                                                   (ScrollingSpeedFactor * Time::UnscaledDeltaTime()));
    }
}

void CreditsScreen::OnBeginDrag(PointerEventData&) {
    _IsScrolling = true;
}

void CreditsScreen::OnEndDrag(PointerEventData&) {
    _IsScrolling = false;
}

} // namespace Vantreel
