#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The collection of cards.
class GachaCardOverview final : public UIMenu<GachaCardOverview> {
    REFLECTED(GachaCardOverview, UIMenu<GachaCardOverview>);

public:
    /// Destroys the list's elements, if the menu exists.
    static void Clean();
};

} // namespace Vantreel
