#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class AudioCueConfig;

/// Shows the camps' health on the HUD as the charge of the gate, and flashes at every loss.
class CampHealthCounter final : public SceneBehaviour {
    REFLECTED(CampHealthCounter, SceneBehaviour);

public:
    WeakAssetReference ChargeLostFlashEffect;
    /// At or below this health the counter shows its alert.
    int MinimalHealthAlert = 40;
    Ref<TextLabel> Text;
    Ref<Image> CampIcon;
    Ref<Image> FlashIcon;

    void SetHealth(int health);
    void PreloadAssets() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override { _FlashSeq.Kill(); }
    void OnLostCampHealth(int health);

    /// The alert's splash is armed.
    bool _IsFirstTimeHealthLower = true;
    Tween _FlashSeq;
    Ref<AudioCueConfig> _FlashSound;
};

} // namespace Vantreel
