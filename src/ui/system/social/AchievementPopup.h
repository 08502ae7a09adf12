#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/widgets/TestPosTween.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

class Achievement;
class LocalizeTextAssigner;
struct AchievementFulFilledEvent;

/// A banner that slides in whenever a tier of an achievement is fulfilled, and goes again by itself.
class AchievementPopup final : public UIMenu<AchievementPopup, Shared<Achievement>> {
    REFLECTED(AchievementPopup, UIMenu<AchievementPopup, Shared<Achievement>>);

public:
    /// The longest frame that counts in full, in seconds, so that a long frame cannot close the banner at once.
    static constexpr float MaxTimerStep = 0.033f;

    /// Unscaled seconds from fully shown to closing.
    float ShowDurationSecs = 5;
    std::vector<Ref<LocalizeTextAssigner>> Title;
    WeakAssetReference AchievementUnlockSound;
    TestPosTween PosTween;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    Tween PlayShowTween() override { return PosTween.Show(true); }
    Tween PlayHideTween() override { return PosTween.Hide(true); }
    void OnShowing(const Shared<Achievement>& achievement) override;

    void OnFulfilled(const AchievementFulFilledEvent& event);

    Ref<Image> _RatingImage;
    WeakAssetReference _BronzeSprite;
    WeakAssetReference _SilverSprite;
    WeakAssetReference _GoldSprite;
    /// Unscaled seconds fully shown so far.
    float _AutoCloseTimer = 0;
};

} // namespace Vantreel
