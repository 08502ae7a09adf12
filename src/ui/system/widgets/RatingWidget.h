#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/UIBase.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Vantreel {

/// One star of a rating. Only its first filling is animated.
class RateIcon final : public UIBase {
    REFLECTED(RateIcon, UIBase);

public:
    ENUM(UiState, Empty, Halfilled, Fulfilled);

    /// A star has finished filling.
    struct AnimationDoneEvent {
        UiState NewState = UiState::Empty;
    };

    UiState State() const { return _UiState; }
    void SetState(UiState newState, bool playAnim);

    /// The animation "ShowFullStar" calls this at its end.
    void OnAnimationFullDone();

    // Both ignore a missing image.
    static void SetImageActive(Ref<Image> image, bool isActive);
    static void SetImageAlpha(Ref<Image> image, bool isVisible);

private:
    void ShowImageOf(UiState state) const;

    UiState _UiState = UiState::Empty;
    /// All are optional.
    Ref<Image> _RateIconEmpty;
    Ref<Image> _RateIconHalf;
    Ref<Image> _RateIconFull;
    Ref<Animator> _RateIconAnimator;
};

/// A row of full, half and empty stars.
class RatingWidget final : public UIBase {
    REFLECTED(RatingWidget, UIBase);

public:
    int MinRateValue = 0;
    int MaxRateValue = 0;
    float CurrentRateValue = 0;

    void Initialize(float startValue, int minValue, int maxValue);
    /// Adds to the icons of earlier calls.
    void CreateIcons();

    /// Fills that many stars.
    void SetRateValue(int value);
    /// A star stands for a whole third of the range, however many icons there are. A range below 3 fills none.
    void SetProgress(float value);

    /// Logs what an author got wrong.
    void Verify() const;

private:
    void ShowStars(float fullStars, bool hasHalfStar) const;

    int _RateIconAmount = 3;
    WeakAssetReference _RateIconPrefab;
    std::vector<Ref<RateIcon>> _RateIndicator;
};

} // namespace Vantreel
