/*
 * Draws stamina as a row of indicators whose fills are worked out from one float. The list starts
 * as the children present at creation, then grows by instantiating the template or shrinks from
 * the back. A changed point value runs over the whole list, and an indicator that has just become
 * full plays its splash.
 */
#include "ui/hud/meters/StaminaBarController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Instantiate.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

REFLECT(StaminaBarElement, type) {
    type.FIELD(FillSprite);
}

REFLECT(StaminaBarController, type) {
    type.FIELD(StaminaIndicatorElem);
}

void StaminaBarController::PlaySplashAnimation(const Transform& staminaIndicator) {
    if (const Ref<Animator> animator = staminaIndicator.GetComponent<Animator>()) {
        animator->Play("Splash", 0);
    }
}

void StaminaBarController::SetStaminaIndEnabled(const Transform& staminaIndicator, int count, float val,
                                                bool animateSplash) {
    const Ref<Image> fill = staminaIndicator.GetComponentInChildren<StaminaBarElement>(EInactive::Include)->FillSprite;
    // With 2.5 points, index 0 gets 2.5, index 2 gets 0.5 and index 3 gets 0, because the maximum
    // stops negative parts.
    const float part = std::max(val - static_cast<float>(count), 0.0f);
    // The old fill must be read before it is overwritten below, or a full indicator could not be
    // told from one that fills now.
    if (part >= 1.0f && animateSplash && fill->FillAmount() < 1.0f) {
        PlaySplashAnimation(staminaIndicator);
    }
    // The image clamps what is beyond a whole point.
    ZzzUIImage::SetFillAmount(fill, part);
}

void StaminaBarController::WhenCreated() {
    _StaminaIndicators = GetTransform().Children();
}

void StaminaBarController::SetStaminaPointsMax(int count) {
    while (StaminaPointsMax() < count) {
        _StaminaIndicators.emplace_back(Instantiate(StaminaIndicatorElem, GetTransform())->GetTransform());
    }
    // The floor of 0 keeps a negative count from calling back() on an empty list.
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
        SetStaminaIndEnabled(*indicator, index++, points, true);
    }
}

} // namespace Vantreel
