/*
 * Swaps a preview at once and leaves the old one to a routine, so that a load still in progress is
 * not destroyed halfway.
 */
#include "ui/loadout/Render2TextureHelper.h"

#include "framework/core/CoroutineManager.h"

namespace Vantreel {

void Render2TextureHelper::SetModel(Shared<MenuCharacter::LoadArgs>& current, Shared<MenuCharacter::LoadArgs> next) {
    if (current == next) {
        return;
    }
    if (current) {
        // The routine holds its own share, as `current` is overwritten next.
        CoroutineManager::StartSafeCoroutine(DestroyAfterLoading(current));
    }
    current = std::move(next);
}

Routine Render2TextureHelper::DestroyAfterLoading(Shared<MenuCharacter::LoadArgs> args) {
    if (!args) {
        co_return;
    }
    while (!args->IsCompleted()) {
        co_yield EndOfFrame;
    }
    args->Destroy();
}

} // namespace Vantreel
