#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Engine {
class Animator;
class CanvasGroup;
class RawImage;
} // namespace Engine

namespace Vantreel {

/// The title screen: it lets the blocking pop-ups run, fades in with the logo sound and leads to the island map on
/// play.
class GS_MainMenu final : public SceneBehaviour {
    REFLECTED(GS_MainMenu, SceneBehaviour);

public:
    /// Shows the background; may be empty.
    Ref<RawImage> _BackgroundUI;
    WeakAssetReference _BackgroundImage;
    /// Its alpha hides (0) or shows (1) the play button.
    Ref<CanvasGroup> PlayButton;

    /// Bound to the play button.
    void StartGame();
    void StartIslandView();
    void FadeIn();
    Routine ShowBlockingUIThenFadeIn();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    /// This component loaded the background texture and must release it.
    bool _BackgroundLoaded = false;
    Ref<Animator> _Animator;
};

} // namespace Vantreel
