#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/hud/WorldWidget.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;

/// A speech bubble over a companion. It waits, fades in, stays, fades out and leaves the canvas.
class CompanionSpeechWidget final : public WorldWidget {
    REFLECTED(CompanionSpeechWidget, WorldWidget);

public:
    Ref<LocalizeTextAssigner> TextAssigner;
    Ref<Engine::CanvasGroup> CanvasGroup;

    /// In seconds of game time; `duration` is that at full opacity.
    void Init(float delay, float duration, Ref<LocalizeTextAsset> text);

private:
    void WhenUpdated() override;

    /// Seconds left.
    float _Delay = 0.0f;
    float _Duration = 0.0f;
    bool _FadeIn = true;
    /// `Init` has run.
    bool _InitDone = false;
};

} // namespace Vantreel
