#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Names those who made the game.
class CreditsScreen final : public UIMenu<CreditsScreen> {
    REFLECTED(CreditsScreen, UIMenu<CreditsScreen>);
};

} // namespace Vantreel
