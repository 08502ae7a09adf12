#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Shows how far the player has tapped the hero out of a zombie's grab.
class ResistProgressWidget final : public SceneBehaviour {
    REFLECTED(ResistProgressWidget, SceneBehaviour);

public:
    Ref<Image> Fill;
    Ref<CanvasGroup> AlphaFadeGroup;
    /// By how much, and for how many seconds, the widget swells at a tap.
    float Oversize = 0.08f;
    float OversizeDuration = 0.15f;

    /// Empty in a scene without one.
    static Ref<ResistProgressWidget> Instance() { return _Instance; }

    /// `max` taps break the grab.
    void Show(int max);
    void Resist();
    /// Fades out.
    void Hide() { _HideTime = Time::GameTime(); }

private:
    void WhenCreated() override;
    /// On the first showing.
    void WhenStarted() override;
    void WhenUpdated() override;
    void FadeOut(float secondsSinceHide);

    static inline Ref<ResistProgressWidget> _Instance;

    int _MaxResists = 0;
    int _Resists = 0;
    /// In game time.
    std::optional<float> _HideTime;
    float _ResistTime = 0.0f;
};

} // namespace Vantreel
