#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "framework/Vantreel.h"

// For code that runs every frame: these leave a UI element alone when it has the value already.

namespace Vantreel::ZzzUICanvasGroup {

inline void SetAlpha(Ref<CanvasGroup> group, float value) {
    if (group->Alpha() != value) {
        group->SetAlpha(value);
    }
}

} // namespace Vantreel::ZzzUICanvasGroup

namespace Vantreel::ZzzUIImage {

inline void SetFillAmount(Ref<Image> image, float value) {
    if (image->FillAmount() != value) {
        image->SetFillAmount(value);
    }
}

} // namespace Vantreel::ZzzUIImage

namespace Vantreel::ZzzUISlider {

inline void SetValue(Ref<Slider> slider, float value) {
    if (slider->Value() != value) {
        slider->SetValue(value);
    }
}

inline void SetValue(Ref<Image> bar, float value) {
    ZzzUIImage::SetFillAmount(bar, value);
}

} // namespace Vantreel::ZzzUISlider
