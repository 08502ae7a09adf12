#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The choice of a companion.
class HeroScreenCompanionsMenu final : public UIMenu<HeroScreenCompanionsMenu> {
    REFLECTED(HeroScreenCompanionsMenu, UIMenu<HeroScreenCompanionsMenu>);
};

} // namespace Vantreel
