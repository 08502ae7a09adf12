/*
 * Supplies weak definitions for the dialog's methods. Each passes its own name to NotBuiltYet,
 * then returns an empty value, hands on to the base class or simply ends. The linker takes a
 * strong definition of the same method over a weak one, so a full body can be linked beside these
 * without a duplicate symbol error.
 */
#include "ui/island/HordeInfoDialog.h"

namespace Vantreel {

REFLECT(HordeInfoDialog, type) {}

[[gnu::weak]] auto HordeInfoDialog::MissionName() const -> std::string {
    NotBuiltYet("HordeInfoDialog::MissionName");
    return {};
}

[[gnu::weak]] void HordeInfoDialog::FightHorde() {
    NotBuiltYet("HordeInfoDialog::FightHorde");
}

[[gnu::weak]] void HordeInfoDialog::ARButtonClicked() {
    NotBuiltYet("HordeInfoDialog::ARButtonClicked");
}

[[gnu::weak]] void HordeInfoDialog::EXTERN_OnZombiePreviewClicked() {
    NotBuiltYet("HordeInfoDialog::EXTERN_OnZombiePreviewClicked");
}

[[gnu::weak]] void HordeInfoDialog::Close() {
    NotBuiltYet("HordeInfoDialog::Close");
    // Still hands on to the base class, so its part of closing also takes place when this
    // definition is the one linked.
    Super::Close();
}

[[gnu::weak]] auto HordeInfoDialog::TimeUntilDailyReset(DateTime, int) -> std::pair<int, int> {
    NotBuiltYet("HordeInfoDialog::TimeUntilDailyReset");
    return {};
}

[[gnu::weak]] auto HordeInfoDialog::MultipliedRequirement(int, float) -> int {
    NotBuiltYet("HordeInfoDialog::MultipliedRequirement");
    // Gives 0 for any input, since neither argument is read.
    return {};
}

[[gnu::weak]] void HordeInfoDialog::OnShowing(const Model& model) {
    NotBuiltYet("HordeInfoDialog::OnShowing");
    // The base class gets the caller's model unchanged.
    Super::OnShowing(model);
}

[[gnu::weak]] void HordeInfoDialog::OnShown() {
    NotBuiltYet("HordeInfoDialog::OnShown");
    Super::OnShown();
}

[[gnu::weak]] void HordeInfoDialog::OnHiding() {
    NotBuiltYet("HordeInfoDialog::OnHiding");
    Super::OnHiding();
}

[[gnu::weak]] void HordeInfoDialog::OnClosing() {
    NotBuiltYet("HordeInfoDialog::OnClosing");
    Super::OnClosing();
}

[[gnu::weak]] void HordeInfoDialog::OnHidden() {
    NotBuiltYet("HordeInfoDialog::OnHidden");
    Super::OnHidden();
}

[[gnu::weak]] void HordeInfoDialog::WhenCreated() {
    NotBuiltYet("HordeInfoDialog::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void HordeInfoDialog::WhenUpdated() {
    NotBuiltYet("HordeInfoDialog::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void HordeInfoDialog::WhenDestroyed() {
    NotBuiltYet("HordeInfoDialog::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
