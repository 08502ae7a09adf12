#pragma once

#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

/// Keeps the model previews of a menu.
namespace Render2TextureHelper {

/// Releases the current preview and stores the next.
void SetModel(Shared<MenuCharacter::LoadArgs>& current, Shared<MenuCharacter::LoadArgs> next);

} // namespace Render2TextureHelper

} // namespace Vantreel
