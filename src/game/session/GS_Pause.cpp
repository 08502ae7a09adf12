/*
 * Runs the pause menu: its buttons either resume the level or open a further menu on top.
 * `GameMain` holds the pause flag, and the menu changes it only through `Resume`.
 */
#include "game/session/GS_Pause.h"

#include "game/session/GameMain.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/DbgMenu.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/menus/UIButton.h"
#include "ui/system/options/OptionsMenu.h"
#include "ui/system/options/PauseConfirmLeaveMenu.h"

namespace Vantreel {

REFLECT(GS_Pause, type) {
    type.FIELD(BackToMainMenuBtn).FIELD(BackToGameButton).FIELD(MainMenuButton).FIELD(CheatsButton);
    type.HANDLER(OnBackToGame).HANDLER(OnBackToMainMenu).HANDLER(OnClickOptions).HANDLER(OnClickCheats);
}

namespace {

// Does nothing once the level's `GameMain` is gone.
void Resume() {
    if (const Ref<GameMain> game = GameMain::Instance()) {
        game->SetPause(false);
    }
}

} // namespace

void GS_Pause::OnShowing() {
    Super::OnShowing();
    CheatsButton->SetActive(false);
    MainMenuButton->SetActive(!Tutorial::IsTutorialActive());
    NotificationArrowController::Toggle(false);
}

// `Resume` may lead back to closing this menu; `SetPause` ends that circle by returning when the
// flag is already false.
void GS_Pause::OnClosing() {
    Super::OnClosing();
    Resume();
    NotificationArrowController::Toggle(true);
}

void GS_Pause::OnBackToGame() {
    Resume();
    Close();
}

void GS_Pause::OnBackToMainMenu() {
    PauseConfirmLeaveMenu::Show();
}

void GS_Pause::OnClickOptions() {
    OptionsMenu::Show();
}

void GS_Pause::OnClickCheats() {
    DbgMenu::Show();
}

} // namespace Vantreel
