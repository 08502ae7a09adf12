#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks whether to stop a running upgrade.
class StopUpgradeDialog final : public UIMenu<StopUpgradeDialog> {
    REFLECTED(StopUpgradeDialog, UIMenu<StopUpgradeDialog>);
};

} // namespace Vantreel
