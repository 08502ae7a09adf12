#include "ui/hud/meters/StaminaBarController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Instantiate.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

void PlaySplashAnimation(const Transform& indicator) {
    if (const Ref<Animator> animator = indicator.GetComponent<Animator>()) {
        animator->Play("Splash", 0);
    }
}

/// `share` is how much of the indicator's point there is; the image clamps it.
void FillIndicator(const Transform& indicator, float share) {
    const Ref<Image> fill = indicator.GetComponentInChildren<StaminaBarElement>(EInactive::Include)->FillSprite;
    if (share >= 1.0f && fill->FillAmount() < 1.0f) {
        PlaySplashAnimation(indicator);
    }
    ZzzUIImage::SetFillAmount(fill, share);
}

} // namespace

REFLECT(StaminaBarElement, type) {
    type.FIELD(FillSprite);
}

REFLECT(StaminaBarController, type) {
    type.FIELD(StaminaIndicatorElem);
}

void StaminaBarController::WhenCreated() {
    _StaminaIndicators = GetTransform().Children();
}

void StaminaBarController::SetStaminaPointsMax(int count) {
    while (StaminaPointsMax() < count) {
        _StaminaIndicators.emplace_back(Instantiate(StaminaIndicatorElem, GetTransform())->GetTransform());
    }
    while (StaminaPointsMax() > std::max(count, 0)) {
        Destroy(_StaminaIndicators.back()->GetSceneObject());
        _StaminaIndicators.pop_back();
    }
}

void StaminaBarController::SetStaminaPoints(float points) {
    if (std::exchange(_StaminaPoints, points) == points) {
        return;
    }
    for (int index = 0; const Ref<Transform>& indicator : _StaminaIndicators) {
        FillIndicator(*indicator, points - static_cast<float>(index++));
    }
}

} // namespace Vantreel
