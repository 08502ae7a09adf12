#pragma once

#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;

/// One reward of the result screen, whose number counts up.
struct RewardScreenElementModel {
    int StartAnimateAmount = 0;
    int Amount = 0;
    Ref<Engine::Sprite> Icon{};
};

/// A reward of the result screen: its icon and a number that counts from where it starts to its amount.
class RewardScreenElement final : public UIListElement<RewardScreenElementModel> {
    REFLECTED(RewardScreenElement, UIListElement<RewardScreenElementModel>);

public:
    using DataModel = RewardScreenElementModel;

    Ref<Image> Icon;
    Ref<LocalizeTextAssigner> ValueText;

    void SetModel(const DataModel& model) override;
    void FinishAmountAnimation();
    /// The number shown.
    float AnimatedAmount() const { return _AnimatedAmount; }

private:
    void WhenUpdated() override;
    void ShowAmount() const;

    /// Seconds that a count from 0 takes.
    float _AnimDurationInSec = 1.0f;
    DataModel _Model;
    float _AnimatedAmount = 0.0f;
};

/// A star of the result screen; its look is the transition of its element.
struct ResultScreenStarModel {};

/// One earned star.
class ResultScreenStarElement final : public UIListElement<ResultScreenStarModel> {
    REFLECTED(ResultScreenStarElement, UIListElement<ResultScreenStarModel>);

public:
    using DataModel = ResultScreenStarModel;

    void SetModel(const DataModel& /*model*/) override {}
};

} // namespace Vantreel
