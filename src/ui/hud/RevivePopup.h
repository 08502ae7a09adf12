#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks the player whether the fallen hero should get up again.
class RevivePopup final : public UIMenu<RevivePopup> {
    REFLECTED(RevivePopup, UIMenu<RevivePopup>);
};

} // namespace Vantreel
