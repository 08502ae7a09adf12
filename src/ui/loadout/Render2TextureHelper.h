#pragma once

#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

/// Keeps the model previews of a menu.
namespace Render2TextureHelper {

/// Makes `next` the current preview; the old one is destroyed once its load has completed. Setting the same one again
/// does nothing.
void SetModel(Shared<MenuCharacter::LoadArgs>& current, Shared<MenuCharacter::LoadArgs> next);
/// Waits, at the end of each frame, until the load has completed, then destroys it. Ends at once without `args`.
Routine DestroyAfterLoading(Shared<MenuCharacter::LoadArgs> args);

} // namespace Render2TextureHelper

} // namespace Vantreel
