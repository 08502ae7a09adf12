#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A value between two limits, shown from left to right. One that is not interactable is a progress bar.
class Slider : public Selectable, public IDragHandler {
    REFLECTED(Slider, Selectable);

public:
    /// Covers its parent up to the value; if it has a filled image, that is filled instead.
    Ref<RectTransform> FillRect;
    /// Stands in its parent at the value.
    Ref<RectTransform> HandleRect;
    UIEvent<float> OnValueChanged;

    /// Clamped to the limits.
    float Value() const { return _Value; }
    void SetValue(float value);
    float NormalizedValue() const { return Math::InverseLerp(_MinValue, _MaxValue, _Value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(_MinValue, _MaxValue, fraction)); }

    float MinValue() const { return _MinValue; }
    float MaxValue() const { return _MaxValue; }
    void SetMinValue(float limit);
    void SetMaxValue(float limit);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    void WhenEnabled() override;
    void ShowValue() const;

    float _MinValue = 0;
    float _MaxValue = 1;
    float _Value = 0;
};

} // namespace Engine
