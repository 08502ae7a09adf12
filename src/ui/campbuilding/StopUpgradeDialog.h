#pragma once

#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class UIList;

/// The upgrade to stop, and its refund.
struct StopUpgradeDialogData {
    std::string UpgradingItemName{};
    /// That the upgrade would reach.
    int Level = 0;
    std::vector<GameItemReward> RefundResources{};
    /// Runs only from the accept button.
    Callback<void()> OnAcceptStopUpgrade{};
};

/// Asks whether to stop a trap's running upgrade, and shows the refund.
class StopUpgradeDialog final : public UIMenu<StopUpgradeDialog, StopUpgradeDialogData> {
    REFLECTED(StopUpgradeDialog, UIMenu<StopUpgradeDialog, StopUpgradeDialogData>);

public:
    using Data = StopUpgradeDialogData;

    UIExtensions::Labels Desc;
    Ref<UIList> RefundResources;

    void onAcceptClick();

private:
    void OnShowing(const Data& data) override;
};

} // namespace Vantreel
