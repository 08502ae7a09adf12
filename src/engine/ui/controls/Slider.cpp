/*
 * Turns a finger's place on a track into a value between two limits, and shows the value by moving
 * a handle and a fill. Input, code and changed limits all pass through SetValue, which clamps,
 * redraws and then announces a real change.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"

namespace Engine {
namespace {

void AnchorBetween(RectTransform& rect, float left, float right) {
    RectPlacement placement = rect.GetPlacement();
    // Only the horizontal anchors move; the rest of the placement is written back as it was read.
    placement.AnchorMin.x = left;
    placement.AnchorMax.x = right;
    rect.SetPlacement(placement);
}

} // namespace

REFLECT(Slider, type) {
    type.FIELD(FillRect).FIELD(HandleRect).FIELD(OnValueChanged).FIELD(_MinValue).FIELD(_MaxValue).FIELD(_Value);
}

void Slider::SetValue(float value) {
    // NaN never equals itself, so storing it would make the next call count as a change.
    value = std::isnan(value) ? _MinValue : Math::Clamp(value, _MinValue, _MaxValue);
    const bool changes = std::exchange(_Value, value) != value;
    // Drawn even when the value stays, because a limit may have moved: 5 of 10 is half, 5 of 20 a
    // quarter.
    ShowValue();
    if (changes) {
        OnValueChanged.Invoke(*this, value);
    }
}

void Slider::SetMinValue(float limit) {
    _MinValue = limit;
    SetValue(_Value);
}

void Slider::SetMaxValue(float limit) {
    _MaxValue = limit;
    SetValue(_Value);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Super::OnPointerDown(event);
    // A press moves the value to the finger at once, before any drag.
    OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    const Ref<RectTransform> moving = HandleRect ? HandleRect : FillRect;
    // The parent is measured because the part itself moves with the value.
    const Ref<RectTransform> track = moving ? moving->Parent().As<RectTransform>() : nullptr;
    if (!track || !IsUsable()) {
        return;
    }
    if (const auto point = RectUtility::ScreenPointToLocalPoint(*track, event.Position, event.PressCamera)) {
        SetNormalizedValue(Math::InverseLerp(track->GetRect().XMin(), track->GetRect().XMax(), point->x));
    }
}

void Slider::WhenEnabled() {
    Super::WhenEnabled();
    ShowValue();
}

void Slider::ShowValue() const {
    const float fraction = NormalizedValue();
    if (HandleRect) {
        AnchorBetween(*HandleRect, fraction, fraction);
    }
    if (!FillRect) {
        return;
    }
    if (const auto image = FillRect->GetComponent<Image>(); image && image->ImageType == EImageType::Filled) {
        image->SetFillAmount(fraction);
    } else {
        AnchorBetween(*FillRect, 0, fraction);
    }
}

} // namespace Engine
