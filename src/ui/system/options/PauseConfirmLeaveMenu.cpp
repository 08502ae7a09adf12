/*
 * Confirming unpauses the game, gives the fight up and closes both this menu and the pause menu;
 * declining closes this one alone.
 */
#include "ui/system/options/PauseConfirmLeaveMenu.h"

#include "game/session/GS_Pause.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(PauseConfirmLeaveMenu, type) {
    type.HANDLER(OnYesClick).HANDLER(OnNoClick);
}

void PauseConfirmLeaveMenu::OnYesClick() {
    if (const Ref<GameMain> game = GameMain::Instance()) {
        game->SetPause(false);
        game->GiveUp();
    }
    // Both menus close even when there is no game instance.
    Close();
    GS_Pause::CloseMenu();
}

void PauseConfirmLeaveMenu::OnNoClick() {
    Close();
}

} // namespace Vantreel
