/*
 * Holds the script until the fight is running, then switches steps and conditions on together and
 * clears competing HUD parts once. A routine started in `WhenStarted` does the waiting, while the
 * per-frame update separately retries disabling the notification arrows until their controller
 * exists.
 */
#include "tutorial/TutorialActionRunnerWithDisabledNotifications.h"

#include "app/ApplicationMain.h"
#include "game/session/GameMain.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/ActionIntro.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/controls/ConsumableButton.h"

namespace Vantreel {

REFLECT(TutorialActionRunnerWithDisabledNotifications, type) {}

namespace {

constexpr float PollSeconds = 0.1f;

void HideObjectOf(const Ref<ConsumableButton>& button) {
    if (button) {
        button->GetSceneObject().SetActive(false);
    }
}

} // namespace

void TutorialActionRunnerWithDisabledNotifications::WhenStarted() {
    StartRoutine(StartWhenFighting());
}

Routine TutorialActionRunnerWithDisabledNotifications::StartWhenFighting() {
    // Being in the Action state is not enough while a level still loads; both tests must pass in
    // the same poll.
    while (GameMain::ActiveStateId() != GameMain::EState::Action || ApplicationMain::IsLoadingLevel()) {
        co_yield Seconds(PollSeconds);
    }
    // Set before the HUD checks, so the script runs even when the early exit below skips the HUD
    // changes.
    _RunActions = true;
    _RunConditions = true;
    const Ref<ActionHud> hud = ActionHud::Instance();
    if (!GameMain::ActiveState() || !hud) {
        co_return;
    }
    if (hud->IntroScreen) {
        hud->IntroScreen->SkipCountdown = true;
    }
    if (hud->CompanionButton) {
        hud->CompanionButton->SetActive(false);
    }
    HideObjectOf(hud->ConsumableButton0);
    HideObjectOf(hud->ConsumableButton1);
    hud->CloseGameModeUI();
}

void TutorialActionRunnerWithDisabledNotifications::WhenUpdated() {
    if (!_AreNotificationsDisabled) {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->DisableNotificationArrowController();
            // Latched only after a controller was found; until then each frame tries again.
            _AreNotificationsDisabled = true;
        }
    }
    TutorialActionRunner::WhenUpdated();
}

} // namespace Vantreel
