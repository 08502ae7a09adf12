/*
 * Fades a cutscene's bars in and out. Starting and stopping set a target alpha and switch the
 * raycaster at once; the update then moves the alpha towards the target and, when a fade-out
 * reaches zero, deactivates the bars and closes the menu.
 */
#include "ui/hud/TutorialHud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantreel {

namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

REFLECT(TutorialHud, type) {
    type.FIELD(CutsceneBars);
}

void TutorialHud::StartCutscene(bool skipFadeIn) {
    if (const Ref<TutorialHud> hud = Instance()) {
        Show();
        hud->StartCutsceneFadeIn(skipFadeIn);
        hud->BlockTouches(true);
    }
}

void TutorialHud::StopCutscene() {
    if (const Ref<TutorialHud> hud = Instance()) {
        hud->StartCutsceneFadeOut();
        hud->BlockTouches(false);
    }
}

Ref<CanvasGroup> TutorialHud::BarsGroup() const {
    return CutsceneBars ? CutsceneBars->GetComponent<CanvasGroup>() : nullptr;
}

void TutorialHud::StartCutsceneFadeIn(bool skipFadeIn) {
    if (!CutsceneBars) {
        return;
    }
    CutsceneBars->SetActive(true);
    _CutsceneTargetAlpha = 1.0f;
    if (const Ref<CanvasGroup> bars = BarsGroup(); bars && skipFadeIn) {
        bars->SetAlpha(1.0f);
    }
}

void TutorialHud::BlockTouches(bool block) const {
    if (const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>()) {
        raycaster->SetEnabled(block);
    }
}

void TutorialHud::WhenUpdated() {
    if (ShowingOrShown()) {
        UpdateCutsceneFade();
    }
}

void TutorialHud::UpdateCutsceneFade() {
    const Ref<CanvasGroup> bars = BarsGroup();
    if (!bars) {
        return;
    }
    // A frame of 0.1 s moves the alpha by 0.1 / 0.5 = 0.2, so five such frames make a full fade.
    bars->SetAlpha(Math::MoveTowards(bars->Alpha(), _CutsceneTargetAlpha, Time::DeltaTime() / FadeSeconds));
    // Alpha lands exactly on the target, so comparing with 0 works. Testing the target as well
    // keeps a fade-in still at alpha 0 from closing the menu.
    if (_CutsceneTargetAlpha == 0.0f && bars->Alpha() == 0.0f) {
        CutsceneBars->SetActive(false);
        CloseMenu();
    }
}

} // namespace Vantreel
