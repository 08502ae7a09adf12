#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Advertises another game.
class CrossPromotionPopup final : public UIMenu<CrossPromotionPopup> {
    REFLECTED(CrossPromotionPopup, UIMenu<CrossPromotionPopup>);

public:
    /// Counts a battle in the server savegame.
    static void SaveBattlePlayed();

    /// The player has fought at least that many battles on that camp level, and is still on it.
    static bool ShouldTrigger(int triggerCampLevel, int triggerBattleNumber);
    /// Starts the count of battles that paces the pop-up again.
    static void ResetBattles();
};

} // namespace Vantreel
