/*
 * Defines a few MenuCharacter methods that only report their name through NotBuiltYet, and
 * reflects no fields. The definitions are not weak, so linking them beside others of the same
 * methods gives duplicate symbols.
 */
#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

REFLECT(MenuCharacter, type) {}
REFLECT(MenuCharacter::ModelEntry, type) {}

void MenuCharacter::WhenDestroyed() {
    NotBuiltYet("MenuCharacter::WhenDestroyed");
}

void MenuCharacter::LoadArgs::SetAnimatorParam(int, int) {
    NotBuiltYet("MenuCharacter::LoadArgs::SetAnimatorParam");
}

void MenuCharacter::LoadArgs::Play(HashString, float, bool) {
    NotBuiltYet("MenuCharacter::LoadArgs::Play");
}

void MenuCharacter::LoadArgs::Destroy() {
    NotBuiltYet("MenuCharacter::LoadArgs::Destroy");
}

Routine MenuCharacter::Load(Shared<LoadArgs>) {
    NotBuiltYet("MenuCharacter::Load");
    // Makes the body a coroutine; its routine ends without loading anything.
    co_return;
}

auto MenuCharacter::Config() const -> Ref<ConfigWithVerticalProgression> {
    NotBuiltYet("MenuCharacter::Config");
    return {};
}

} // namespace Vantreel
