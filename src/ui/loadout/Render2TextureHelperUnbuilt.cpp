#include "ui/loadout/Render2TextureHelper.h"

namespace Vantreel {

[[gnu::weak]] void Render2TextureHelper::SetModel(Shared<MenuCharacter::LoadArgs>&, Shared<MenuCharacter::LoadArgs>) {
    NotBuiltYet("Render2TextureHelper::SetModel");
}

} // namespace Vantreel
