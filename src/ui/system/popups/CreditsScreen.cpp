#include "ui/system/popups/CreditsScreen.h"

#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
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
    // The screen's height, so that the credits come in from below the bottom edge and leave above the top one.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const float height = static_cast<float>(Screen::Height()) / (canvas ? canvas->ScaleFactor() : 1.0f);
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
    if (std::abs(_ScrollRect->Velocity().y) <= ScrollingVelocityThreshold) {
        _ScrollRect->SetVerticalNormalizedPosition(_ScrollRect->VerticalNormalizedPosition() -
                                                   (ScrollingSpeedFactor * Time::DeltaTime()));
    }
}

void CreditsScreen::OnBeginDrag(PointerEventData&) {
    _IsScrolling = true;
}

void CreditsScreen::OnEndDrag(PointerEventData&) {
    _IsScrolling = false;
}

} // namespace Vantreel
