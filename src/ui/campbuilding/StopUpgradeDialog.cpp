/*
 * Fills a confirmation dialog with the item's name, level and refund, and runs the caller's
 * callback on acceptance.
 */
#include "ui/campbuilding/StopUpgradeDialog.h"

#include "framework/core/SafeDelegate.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {

REFLECT(StopUpgradeDialog, type) {
    type.FIELD(Desc).FIELD(RefundResources).HANDLER(onAcceptClick);
}

void StopUpgradeDialog::OnShowing(const Data& data) {
    Super::OnShowing(data);
    UIExtensions::SetDefaultLocaWithArgs(Desc, {data.UpgradingItemName, ToText(data.Level)});
    if (RefundResources) {
        RefundResources->Show(RewardListElement::ConvertToModel(data.RefundResources));
    }
}

void StopUpgradeDialog::onAcceptClick() {
    // Works on its own copy of the callback, so the call does not depend on _Model staying
    // unchanged while it runs.
    const Callback<void()> accept = _Model.OnAcceptStopUpgrade;
    SafeCall(accept);
    Close();
}

} // namespace Vantreel
