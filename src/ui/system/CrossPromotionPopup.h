#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Advertises another game.
class CrossPromotionPopup final : public UIMenu<CrossPromotionPopup> {
    REFLECTED(CrossPromotionPopup, UIMenu<CrossPromotionPopup>);

public:
    /// Counts a battle in the server savegame.
    static void SaveBattlePlayed();
};

} // namespace Vantreel
