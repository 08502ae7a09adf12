/*
 * Runs a speech bubble through its phases, one per update: `Init` loads the times and makes it
 * transparent, and `WhenUpdated` takes the first phase that is not yet over. Updates before `Init`
 * do nothing.
 */
#include "ui/hud/CompanionSpeechWidget.h"

#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

REFLECT(CompanionSpeechWidget, type) {
    type.FIELD(TextAssigner).FIELD(CanvasGroup);
}

void CompanionSpeechWidget::Init(float delay, float duration, Ref<LocalizeTextAsset> text) {
    _Delay = delay;
    _Duration = duration;
    _FadeIn = true;
    _InitDone = true;
    TextAssigner->SetLoca(text);
    CanvasGroup->SetAlpha(0.0f);
}

void CompanionSpeechWidget::WhenUpdated() {
    if (!_InitDone) {
        return;
    }

    const float deltaTime = Time::DeltaTime();
    // Time left over in a phase is not carried on: a delay of 0.1 at 0.04 a frame takes three
    // frames, and the fade starts on the fourth.
    if (_Delay > 0.0f) {
        _Delay -= deltaTime;
    } else if (_FadeIn) {
        CanvasGroup->SetAlpha(CanvasGroup->Alpha() + deltaTime / FadeSeconds);
        _FadeIn = CanvasGroup->Alpha() < 1.0f;
    } else if (_Duration > 0.0f) {
        _Duration -= deltaTime;
    } else if (CanvasGroup->Alpha() > 0.0f) {
        CanvasGroup->SetAlpha(CanvasGroup->Alpha() - deltaTime / FadeSeconds);
    } else {
        // Leaving again later finds nothing to remove.
        WorldWidgetCanvas::RemoveWidget(*this);
    }
}

} // namespace Vantreel
