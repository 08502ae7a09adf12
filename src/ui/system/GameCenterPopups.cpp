#include "ui/system/GameCenterPopups.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(GameCenterPopups, type) {}
GLOBAL(GameCenterPopups);

Ref<GameCenterPopups> GameCenterPopups::Instance() {
    NotBuiltYet("GameCenterPopups::Instance");
    return Globals<GameCenterPopups>::Instance();
}

void GameCenterPopups::ShowPopup(EPopupType popupType, bool) {
    _PopupType = popupType;
    NotBuiltYet("GameCenterPopups::ShowPopup");
}

} // namespace Vantreel
