#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The player's achievements.
class AchievementsMenu final : public UIMenu<AchievementsMenu> {
    REFLECTED(AchievementsMenu, UIMenu<AchievementsMenu>);
};

} // namespace Vantreel
