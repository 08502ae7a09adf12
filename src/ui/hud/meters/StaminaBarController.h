#pragma once

#include "engine/ui/Image.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// One point of a `StaminaBarController`.
class StaminaBarElement final : public SceneBehaviour {
    REFLECTED(StaminaBarElement, SceneBehaviour);

public:
    Ref<Image> FillSprite;
};

/// Shows stamina as a row of indicators, one for each point. Those that it starts with are its children.
class StaminaBarController final : public SceneBehaviour {
    REFLECTED(StaminaBarController, SceneBehaviour);

public:
    /// The template of an indicator.
    Ref<SceneObject> StaminaIndicatorElem;

    int StaminaPointsMax() const { return static_cast<int>(_StaminaIndicators.size()); }
    /// Added indicators keep the template's fill until the points next change.
    void SetStaminaPointsMax(int count);

    float StaminaPoints() const { return _StaminaPoints; }
    int StaminaPointsInt() const { return static_cast<int>(_StaminaPoints); }
    void SetStaminaPoints(float points);

private:
    void WhenCreated() override;

    /// The indicator stands for the point after `count` of `val`; with `animateSplash` one that fills up splashes.
    static void SetStaminaIndEnabled(const Transform& staminaIndicator, int count, float val, bool animateSplash);
    static void PlaySplashAnimation(const Transform& staminaIndicator);

    std::vector<Ref<Transform>> _StaminaIndicators;
    float _StaminaPoints = 0.0f;
};

} // namespace Vantreel
