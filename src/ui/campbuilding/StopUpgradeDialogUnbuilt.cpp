/*
 * Weak fallback for OnShowing, which runs the base step before it reports.
 */
#include "ui/campbuilding/StopUpgradeDialog.h"

namespace Vantreel {

REFLECT(StopUpgradeDialog, type) {}

[[gnu::weak]] void StopUpgradeDialog::OnShowing(const Data& data) {
    Super::OnShowing(data);
    NotBuiltYet("StopUpgradeDialog::OnShowing");
}

} // namespace Vantreel
