#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItemConfig;

/// Shows the player's currencies.
class ResourceBar final : public UIMenu<ResourceBar> {
    REFLECTED(ResourceBar, UIMenu<ResourceBar>);

public:
    /// Keeps showing the currency as it was before `amount` was added.
    static void LockItemRefresh(Ref<BaseGameItemConfig> itemConfig, int amount);
    /// Lets every currency show its amount again.
    static void UnlockAllItemRefresh();

    /// Whichever menu is shown.
    void SetGlobalHidden(bool isHidden);
};

} // namespace Vantreel
