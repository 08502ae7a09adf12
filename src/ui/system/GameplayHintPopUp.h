#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Offers a player who keeps losing a hint on how to play better.
class GameplayHintPopUp final : public UIMenu<GameplayHintPopUp> {
    REFLECTED(GameplayHintPopUp, UIMenu<GameplayHintPopUp>);

public:
    /// Shows the pop-up when the player's losses call for it and the player has not switched it off.
    static void ShowIfNeeded();
};

} // namespace Vantreel
