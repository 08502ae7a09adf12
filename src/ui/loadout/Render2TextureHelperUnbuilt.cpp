/*
 * Both functions only pass their names to `NotBuiltYet`; no preview is swapped or destroyed.
 */
#include "ui/loadout/Render2TextureHelper.h"

namespace Vantreel {

void Render2TextureHelper::SetModel(Shared<MenuCharacter::LoadArgs>&, Shared<MenuCharacter::LoadArgs>) {
    NotBuiltYet("Render2TextureHelper::SetModel");
}

Routine Render2TextureHelper::DestroyAfterLoading(Shared<MenuCharacter::LoadArgs>) {
    NotBuiltYet("Render2TextureHelper::DestroyAfterLoading");
    // Makes this a coroutine, as the `Routine` result requires.
    co_return;
}

} // namespace Vantreel
