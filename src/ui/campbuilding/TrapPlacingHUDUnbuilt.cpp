#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapPlacingHUD.h"

namespace Vantreel {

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

} // namespace Vantreel
