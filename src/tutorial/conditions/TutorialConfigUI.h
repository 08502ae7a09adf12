#pragma once

#include "tutorial/conditions/TutorialBuild.h"

namespace Vantreel {

/// A one-shot condition that hides or shows buttons of the HUD, and points at them, once its delay has run. It never
/// holds its runner's steps.
class TutorialConfigUI final : public TutorialCondition {
    REFLECTED(TutorialConfigUI, TutorialCondition);

public:
    /// Which of the HUD's buttons the tutorial hides, and at which of them it points.
    struct Config {
        REFLECTED_VALUE(Config);

        bool HideBackToIslandButton = false;
        /// Point at the way back, when it is not hidden.
        bool HintShowBackToIslandButton = false;
        bool HideActionButton = false;
        /// Point at the action button, when it is not hidden.
        bool HintShowActionButton = false;
        bool HideOpenBuildMenuButton = false;
        bool HideHUD = false;

        /// Hands the switches to the HUD and shows the arrows asked for; it never hides an arrow.
        void Apply() const;
    };

    Config _Config;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override { return true; }
};

/// `TutorialConfigUI` among the build phase's conditions.
class TutorialBuildChangeUIConfig final : public TutorialBuild {
    REFLECTED(TutorialBuildChangeUIConfig, TutorialBuild);

public:
    TutorialConfigUI::Config Config;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override { return true; }
};

} // namespace Vantreel
