/*
 * Turns a number into a row of star icons. Both setters of the widget end in ShowStars, which
 * walks the icons in list order and hands each a state; an icon skips a state it already has and
 * otherwise swaps its images, or plays the fill animation first while it still has its animator.
 * The icons have to exist before a value is set: ShowStars touches only those in the list, and
 * icons created later stay as they are until the next setter call.
 */
#include "ui/system/widgets/RatingWidget.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"

namespace Vantreel {
namespace {

constexpr int RateImageAmount = 3;

} // namespace

REFLECT(RateIcon, type) {
    type.FIELD(_UiState).FIELD(_RateIconEmpty).FIELD(_RateIconHalf).FIELD(_RateIconFull).FIELD(_RateIconAnimator);
    type.HANDLER(OnAnimationFullDone);
}

REFLECT(RatingWidget, type) {
    type.FIELD(_RateIconAmount).FIELD(_RateIconPrefab).FIELD(_RateIndicator);
    type.FIELD(MinRateValue).FIELD(MaxRateValue).FIELD(CurrentRateValue);
}

void RateIcon::SetState(UiState newState, bool playAnim) {
    if (std::exchange(_UiState, newState) == newState) {
        return;
    }
    if (newState != UiState::Fulfilled) {
        ShowImageOf(newState);
    } else if (playAnim && _RateIconAnimator) {
        _RateIconAnimator->SetEnabled(true);
        _RateIconAnimator->Play("ShowFullStar");
    } else {
        OnAnimationFullDone();
    }
}

void RateIcon::OnAnimationFullDone() {
    // Giving up the animator sends later fillings straight here from SetState, so their event
    // fires inside that call instead of at an animation's end.
    SetEnabled(std::exchange(_RateIconAnimator, nullptr), false);
    // The rating may have dropped again while the animation ran.
    ShowImageOf(_UiState);
    Signal<>::Fire(AnimationDoneEvent{_UiState});
}

void RateIcon::ShowImageOf(UiState state) const {
    SetImageActive(_RateIconEmpty, state == UiState::Empty);
    SetImageActive(_RateIconHalf, state == UiState::Halfilled);
    SetImageActive(_RateIconFull, state == UiState::Fulfilled);
}

void RateIcon::SetImageActive(Ref<Image> image, bool isActive) {
    if (image) {
        image->GetTransform().SetLocalScale(isActive ? Vector3::One : Vector3::Zero);
        SetImageAlpha(image, isActive);
    }
}

void RateIcon::SetImageAlpha(Ref<Image> image, bool isVisible) {
    if (const Ref<CanvasGroup> group = image ? image->GetComponent<CanvasGroup>() : nullptr) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
}

void RatingWidget::Initialize(float startValue, int minValue, int maxValue) {
    MinRateValue = minValue;
    MaxRateValue = maxValue;
    CreateIcons();
    // The start value loses its fraction, so 2.7 fills two stars.
    SetRateValue(static_cast<int>(startValue));
}

void RatingWidget::CreateIcons() {
    for (int count = 0; count < _RateIconAmount; ++count) {
        _RateIndicator.push_back(InstantiateUI(_RateIconPrefab.Load<RateIcon>()));
    }
}

void RatingWidget::SetRateValue(int value) {
    CurrentRateValue = static_cast<float>(value);
    ShowStars(CurrentRateValue, false);
}

void RatingWidget::SetProgress(float value) {
    CurrentRateValue = value;
    // Whole division: a range of 0 to 10 gives a step of 3. A value of 5 is then 1.67 steps, one
    // full star, and the remainder of 2 reaches half a step (1.5), so a half star follows.
    const int wholeStep = (MaxRateValue - MinRateValue) / RateImageAmount;
    if (wholeStep == 0) {
        ShowStars(0, false);
        return;
    }
    const auto step = static_cast<float>(wholeStep);
    const float offset = value - static_cast<float>(MinRateValue);
    ShowStars(offset / step, std::abs(std::fmod(offset, step)) >= step / 2);
}

void RatingWidget::ShowStars(float fullStars, bool hasHalfStar) const {
    using enum RateIcon::UiState;
    for (const Ref<RateIcon>& icon : _RateIndicator) {
        if (!icon) {
            continue;
        }
        if (fullStars >= 1) {
            icon->SetState(Fulfilled, true);
            fullStars -= 1;
        } else {
            // The first icon after the full ones takes the half star and clears the flag, so the
            // rest are empty.
            icon->SetState(std::exchange(hasHalfStar, false) ? Halfilled : Empty, true);
        }
    }
}

void RatingWidget::Verify() const {
    if (_RateIconPrefab.IsNullOrEmpty()) {
        Dbg::Error("No Rate Icon Prefab was set!");
    }
    for (const Ref<RateIcon>& icon : _RateIndicator) {
        if (!icon) {
            Dbg::Error("For now, we need exact {0} valid RateIndicators!", RateImageAmount);
        }
    }
}

} // namespace Vantreel
