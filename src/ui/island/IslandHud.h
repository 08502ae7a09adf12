#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The HUD of the island map.
class IslandHud final : public UIMenu<IslandHud> {
    REFLECTED(IslandHud, UIMenu<IslandHud>);
};

} // namespace Vantreel
