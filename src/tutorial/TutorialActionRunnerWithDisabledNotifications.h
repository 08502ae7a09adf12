#pragma once

#include "tutorial/TutorialActionRunner.h"

namespace Vantreel {

/// The runner of a tutorial fight: it starts once the fight has begun, and keeps the HUD's own countdown, companion
/// and consumable buttons and notification arrows out of the script's way.
class TutorialActionRunnerWithDisabledNotifications final : public TutorialActionRunner {
    REFLECTED(TutorialActionRunnerWithDisabledNotifications, TutorialActionRunner);

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    Routine StartWhenFighting();

    bool _AreNotificationsDisabled = false;
};

} // namespace Vantreel
