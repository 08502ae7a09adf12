/*
 * Provides weak fallbacks for the leave dialog, used where no strong definition is linked. The two
 * button handlers do nothing but report their name, while the menu overrides also pass the call on
 * to the base class.
 */
#include "ui/island/LeaveIslandUI.h"

namespace Vantreel {

REFLECT(LeaveIslandUI, type) {}

[[gnu::weak]] void LeaveIslandUI::LeaveIsand() {
    NotBuiltYet("LeaveIslandUI::LeaveIsand");
}

[[gnu::weak]] void LeaveIslandUI::TryAgain() {
    NotBuiltYet("LeaveIslandUI::TryAgain");
}

[[gnu::weak]] void LeaveIslandUI::Close() {
    // This fallback closes the menu directly, without looking at the layout or at a running
    // request.
    NotBuiltYet("LeaveIslandUI::Close");
    Super::Close();
}

[[gnu::weak]] void LeaveIslandUI::OnShowing(const Model& model) {
    NotBuiltYet("LeaveIslandUI::OnShowing");
    Super::OnShowing(model);
}

[[gnu::weak]] void LeaveIslandUI::OnHidden() {
    NotBuiltYet("LeaveIslandUI::OnHidden");
    Super::OnHidden();
}

[[gnu::weak]] void LeaveIslandUI::WhenCreated() {
    NotBuiltYet("LeaveIslandUI::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void LeaveIslandUI::WhenDestroyed() {
    NotBuiltYet("LeaveIslandUI::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
