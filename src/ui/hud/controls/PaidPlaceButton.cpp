/*
 * Puts the price of the next purchase on the button and lets the price just paid float up from it
 * and fade. ShowPrices fills both lists, HidePaidPrice sets the floating one back at its start,
 * unseen, and PlayPayment moves it. The tweens are given only end values, so HidePaidPrice has to
 * come before each PlayPayment.
 */
#include "ui/hud/controls/PaidPlaceButton.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/SoundManager.h"
#include "game/skills/Skill.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

namespace {

constexpr Vector2 FloatOffset{0.0f, 20.0f};
constexpr float FloatSeconds = 1.0f;
constexpr float FadeInSeconds = 0.75f;
constexpr float FadeOutSeconds = 0.25f;

} // namespace

REFLECT(PaidPlaceButton, type) {
    type.FIELD(ResourceList).FIELD(AnimatedResourceListCanvas).FIELD(Flash);
}

void PaidPlaceButton::WhenCreated() {
    Super::WhenCreated();
    SetImageFilling(0.0f);
    AwakeVisualCurve();
    Flash->SetAlpha(0.0f);
    // PlayPayment leaves the price FloatOffset away from this spot, so the start is kept for
    // HidePaidPrice to return to.
    _AnimatedResourceListCanvasInitialAnchoredPos = RectTransformOf(*AnimatedResourceListCanvas)->AnchoredPosition();
}

void PaidPlaceButton::WhenDestroyed() {
    Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
    Super::WhenDestroyed();
}

// With three prices, the counts 0, 1 and 2 pick their own entry and 5 picks index 2. The -1 that
// ShowPrices passes before the first purchase picks index 0.
const GameItemReward& PaidPlaceButton::PriceAt(const Prices& prices, int purchases) {
    return prices.at(Math::Clamp(purchases, 0, static_cast<int>(prices.size()) - 1));
}

void PaidPlaceButton::ShowPrices(const Prices& prices, int purchases) {
    PurchaseCost paid;
    if (!prices.empty()) {
        UIGameUtils::ConvertRewardToSpendableCost(DummyCost, PriceAt(prices, purchases));
        UIGameUtils::ConvertRewardToSpendableCost(paid, PriceAt(prices, purchases - 1));
    }
    SetListData(DummyCost.SpendableCosts);
    ResourceList->Show(paid.SpendableCosts);
}

void PaidPlaceButton::HidePaidPrice() const {
    AnimatedResourceListCanvas->GetSceneObject().SetActive(true);
    AnimatedResourceListCanvas->SetAlpha(0.0f);
    RectTransformOf(*AnimatedResourceListCanvas)->SetAnchoredPosition(_AnimatedResourceListCanvasInitialAnchoredPos);
}

void PaidPlaceButton::PlayPayment() const {
    const Ref<CanvasGroup> price = AnimatedResourceListCanvas;
    // The price rises for 1 second, is fully visible after 0.75, and fades out in the 0.25 that
    // follow the rise.
    Tweens::Sequence()
        .Append(Tweens::MoveAnchored(RectTransformOf(*price),
                                     _AnimatedResourceListCanvasInitialAnchoredPos + FloatOffset, FloatSeconds))
        .Join(Tweens::Fade(price, 1.0f, FadeInSeconds))
        .Append(Tweens::Fade(price, 0.0f, FadeOutSeconds));
    SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero);
}

} // namespace Vantreel
