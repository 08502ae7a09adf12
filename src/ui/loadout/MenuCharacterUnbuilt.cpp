#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

REFLECT(MenuCharacter, type) {}

[[gnu::weak]] auto MenuCharacter::Config() const -> Ref<ConfigWithVerticalProgression> {
    NotBuiltYet("MenuCharacter::Config");
    return {};
}

} // namespace Vantreel
