#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {

REFLECT(UIModelPreviewRigManager, type) {}

[[gnu::weak]] void UIModelPreviewRigManager::CreatePreview(Shared<MenuCharacter::LoadArgs>) {
    NotBuiltYet("UIModelPreviewRigManager::CreatePreview");
}

} // namespace Vantreel
