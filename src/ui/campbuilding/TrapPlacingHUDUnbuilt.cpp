/*
 * Registers two fields of TrapPlacingHUD for reflection and gives weak definitions of part of its
 * methods. A strong definition of the same method replaces the weak one at link time without a
 * duplicate symbol error. The public methods and the back key handler pass their own name to
 * NotBuiltYet, while the lifecycle overrides forward to the base class or do nothing.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapPlacingHUD.h"

#include "game/building/BuildableManager.h"

namespace Vantreel {

REFLECT(TrapPlacingHUD, type) {
    type.FIELD(BuildManager).FIELD(OpenTrapMenuButtonRoot);
}

[[gnu::weak]] void TrapPlacingHUD::InitHUDState() {
    NotBuiltYet("TrapPlacingHUD::InitHUDState");
}

[[gnu::weak]] void TrapPlacingHUD::UpdateCampCount(int, int) {
    NotBuiltYet("TrapPlacingHUD::UpdateCampCount");
}

[[gnu::weak]] void TrapPlacingHUD::UpdateInvalidCount(int) {
    NotBuiltYet("TrapPlacingHUD::UpdateInvalidCount");
}

[[gnu::weak]] void TrapPlacingHUD::SetActionButtonBusy(bool) {
    NotBuiltYet("TrapPlacingHUD::SetActionButtonBusy");
}

[[gnu::weak]] void TrapPlacingHUD::SetButtonsInteractable(bool) {
    NotBuiltYet("TrapPlacingHUD::SetButtonsInteractable");
}

[[gnu::weak]] void TrapPlacingHUD::SetResourceBarActive(bool) {
    NotBuiltYet("TrapPlacingHUD::SetResourceBarActive");
}

[[gnu::weak]] void TrapPlacingHUD::AddIntroModel(IntroTrapZombieScreen::Model) {
    NotBuiltYet("TrapPlacingHUD::AddIntroModel");
}

[[gnu::weak]] void TrapPlacingHUD::TutorialTriggerIntroductions() {
    NotBuiltYet("TrapPlacingHUD::TutorialTriggerIntroductions");
}

[[gnu::weak]] void TrapPlacingHUD::WhenCreated() {
    Super::WhenCreated();
}

// Empty, so a frame update does no work in this definition.
[[gnu::weak]] void TrapPlacingHUD::WhenUpdated() {}

[[gnu::weak]] void TrapPlacingHUD::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void TrapPlacingHUD::OnShowing() {
    Super::OnShowing();
}

[[gnu::weak]] void TrapPlacingHUD::OnShown() {
    Super::OnShown();
}

// Unlike the creation and showing overrides, this one does not call the base class.
[[gnu::weak]] void TrapPlacingHUD::OnPlayerStateChanged() {}

[[gnu::weak]] void TrapPlacingHUD::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    NotBuiltYet("TrapPlacingHUD::OnBackBtnClicked");
}

} // namespace Vantreel
