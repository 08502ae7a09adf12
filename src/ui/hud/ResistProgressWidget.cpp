/*
 * Drives the tap meter of a grab: Show resets and reveals it, Resist counts taps, and Hide only
 * notes the time. WhenUpdated turns these into fill, swell and fade, and FadeOut finally switches
 * the object off.
 */
#include "ui/hud/ResistProgressWidget.h"

#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

constexpr float SecondsBeforeFade = 0.25f;
constexpr float FadeSeconds = 0.5f;
constexpr float InvisibleAlpha = 0.001f;

} // namespace

REFLECT(ResistProgressWidget, type) {
    type.FIELD(Fill).FIELD(AlphaFadeGroup).FIELD(Oversize).FIELD(OversizeDuration);
}

RESET_STATIC(SceneUnload, ResistProgressWidget::_Instance);

void ResistProgressWidget::WhenCreated() {
    // Set before the object goes inactive, so that Instance finds the widget before its first
    // showing.
    _Instance = this;
    GetSceneObject().SetActive(false);
}

void ResistProgressWidget::WhenStarted() {
    // A missing part is left out; the grab goes on without it.
    if (!Fill) {
        Dbg::Error(*this, "Fill not linked.");
    }
    if (!AlphaFadeGroup) {
        Dbg::Error(*this, "AlphaFadeGroup not linked.");
    }
}

void ResistProgressWidget::Show(int max) {
    _MaxResists = max;
    _Resists = 0;
    // Drops a fade still under way from the last grab, which would otherwise hide the new one.
    _HideTime.reset();
    if (AlphaFadeGroup) {
        AlphaFadeGroup->SetAlpha(1.0f);
    }
    GetSceneObject().SetActive(true);
}

void ResistProgressWidget::Resist() {
    ++_Resists;
    _ResistTime = Time::GameTime();
}

void ResistProgressWidget::WhenUpdated() {
    // Both values are divisors below.
    if (_MaxResists == 0 || OversizeDuration == 0.0f) {
        return;
    }
    if (Fill) {
        ZzzUIImage::SetFillAmount(Fill, static_cast<float>(_Resists) / static_cast<float>(_MaxResists));
    }

    const float now = Time::GameTime();
    // Half a sine wave: with the defaults the scale peaks at 1.08 after 0.075 s and is back at 1
    // from 0.15 s on.
    const float scale = 1.0f + Oversize * std::sin(Math::Pi * Math::Clamp01((now - _ResistTime) / OversizeDuration));
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (_HideTime) {
        FadeOut(now - *_HideTime);
    }
}

void ResistProgressWidget::FadeOut(float secondsSinceHide) {
    // Full until 0.25 s after the hide, 0.5 at 0.5 s, and 0 from 0.75 s.
    const float alpha = Math::Clamp01(1.0f - (secondsSinceHide - SecondsBeforeFade) / FadeSeconds);
    if (AlphaFadeGroup) {
        AlphaFadeGroup->SetAlpha(alpha);
    }
    if (alpha <= InvisibleAlpha) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace Vantreel
