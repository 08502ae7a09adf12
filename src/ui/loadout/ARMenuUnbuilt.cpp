/*
 * Defines ARMenu functions whose bodies only pass their own name to NotBuiltYet, with no fields
 * reflected. It cannot be linked together with ARMenu.cpp, which defines the same functions.
 */
#include "ui/loadout/ARMenu.h"

namespace Vantreel {

REFLECT(ARMenu, type) {}

void ARMenu::ShowModelWithCamera(const Shared<MenuCharacter::LoadArgs>&, Ref<ARCameraManager>) {
    NotBuiltYet("ARMenu::ShowModelWithCamera");
}

void ARMenu::Close() {
    NotBuiltYet("ARMenu::Close");
}

void ARMenu::WhenCreated() {
    NotBuiltYet("ARMenu::WhenCreated");
}

void ARMenu::WhenUpdated() {
    NotBuiltYet("ARMenu::WhenUpdated");
}

void ARMenu::WhenDestroyed() {
    NotBuiltYet("ARMenu::WhenDestroyed");
}

void ARMenu::OnShown() {
    NotBuiltYet("ARMenu::OnShown");
}

} // namespace Vantreel
