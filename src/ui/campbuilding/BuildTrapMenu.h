#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The list out of which traps are dragged into the camp.
class BuildTrapMenu final : public UIMenu<BuildTrapMenu> {
    REFLECTED(BuildTrapMenu, UIMenu<BuildTrapMenu>);

public:
    bool IsInsideMenu(Vector2 screenPoint) const;
    void UnloadAssets();
};

} // namespace Vantreel
