#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

REFLECT(MenuCharacter, type) {}

[[gnu::weak]] auto MenuCharacter::LoadArgs::IsCompleted() const -> bool {
    NotBuiltYet("MenuCharacter::LoadArgs::IsCompleted");
    return {};
}

[[gnu::weak]] void MenuCharacter::LoadArgs::SetAnimatorParam(int, int) {
    NotBuiltYet("MenuCharacter::LoadArgs::SetAnimatorParam");
}

[[gnu::weak]] auto MenuCharacter::TryGetMenuAssetReference(const WeakAssetReference&) -> WeakAssetReference {
    NotBuiltYet("MenuCharacter::TryGetMenuAssetReference");
    return {};
}

[[gnu::weak]] auto MenuCharacter::Config() const -> Ref<ConfigWithVerticalProgression> {
    NotBuiltYet("MenuCharacter::Config");
    return {};
}

} // namespace Vantreel
