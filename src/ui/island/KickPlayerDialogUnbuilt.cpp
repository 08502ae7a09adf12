/*
 * Holds weak fallbacks for the kick dialog's public and lifecycle methods, which give way at link
 * time to strong definitions. Each one reports its name through NotBuiltYet, and the lifecycle
 * overrides then still call their base class.
 */
#include "ui/island/KickPlayerDialog.h"

namespace Vantreel {

REFLECT(KickPlayerDialog, type) {}

[[gnu::weak]] void KickPlayerDialog::Refresh() {
    NotBuiltYet("KickPlayerDialog::Refresh");
}

[[gnu::weak]] void KickPlayerDialog::EXTERN_OnYesClicked() {
    NotBuiltYet("KickPlayerDialog::EXTERN_OnYesClicked");
}

[[gnu::weak]] void KickPlayerDialog::EXTERN_OnNoClicked() {
    NotBuiltYet("KickPlayerDialog::EXTERN_OnNoClicked");
}

[[gnu::weak]] void KickPlayerDialog::OnShowing(const Data& data) {
    NotBuiltYet("KickPlayerDialog::OnShowing");
    // The base class still gets its call, so the menu's own showing step runs even with the
    // fallback; hiding and creation do the same.
    Super::OnShowing(data);
}

[[gnu::weak]] void KickPlayerDialog::OnHidden() {
    NotBuiltYet("KickPlayerDialog::OnHidden");
    Super::OnHidden();
}

[[gnu::weak]] void KickPlayerDialog::WhenCreated() {
    NotBuiltYet("KickPlayerDialog::WhenCreated");
    Super::WhenCreated();
}

} // namespace Vantreel
