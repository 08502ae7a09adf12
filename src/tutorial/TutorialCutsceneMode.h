#pragma once

#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// Enters or leaves the tutorial's cutscene mode, in which touch input, steering and camera gestures are off, the
/// HUD of the phase is hidden and the cutscene bars are shown. The step waits until no sub-menu or side menu is open
/// and then takes half a second. One step enters the mode and a later one leaves it.
class TutorialCutsceneMode final : public TutorialBase {
    REFLECTED(TutorialCutsceneMode, TutorialBase);

public:
    /// Cutscene mode is on. Only this step switches it, and it is off again after a scene unload.
    static inline bool IsActive = false;

    /// Enter the mode; otherwise leave it.
    bool EnableCutsceneMode = true;
    /// Show the bars at once instead of fading them in.
    bool SkipFadeIn = false;

    /// Shows the build phase's HUD (in the build phase) and the resource bar again, as after a cutscene.
    static void RestoreHud();

    bool Run() override;
    /// Skipped: shows the build phase's HUD and the resource bar again, and leaves the mode and the input as they are.
    void Finish() override;

private:
    void Init();

    bool started = false;
    /// Seconds until the step is done.
    float timer = -1.0f;
};

} // namespace Vantreel
