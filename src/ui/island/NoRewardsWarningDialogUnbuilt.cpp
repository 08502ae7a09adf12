/*
 * Weak fallbacks for the dialog: the two button handlers only report their names, while OnShowing
 * also hands the model to Super. Ordinary definitions replace them at link time.
 */
#include "ui/island/NoRewardsWarningDialog.h"

namespace Vantreel {

REFLECT(NoRewardsWarningDialog, type) {}

[[gnu::weak]] void NoRewardsWarningDialog::EXTERN_OnYesPressed() {
    NotBuiltYet("NoRewardsWarningDialog::EXTERN_OnYesPressed");
}

[[gnu::weak]] void NoRewardsWarningDialog::EXTERN_OnNoPressed() {
    NotBuiltYet("NoRewardsWarningDialog::EXTERN_OnNoPressed");
}

[[gnu::weak]] void NoRewardsWarningDialog::OnShowing(const Model& model) {
    NotBuiltYet("NoRewardsWarningDialog::OnShowing");
    Super::OnShowing(model);
}

} // namespace Vantreel
