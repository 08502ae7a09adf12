/*
 * Defines three lifecycle methods and CreatePreview so that each only calls NotBuiltYet with its
 * own name; UIModelPreviewRigManager.cpp defines the same four, so one program can link only one
 * of the two files.
 */
#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {

REFLECT(UIModelPreviewRigManager::UIModelPreviewRigManagerInternal, type) {}

void UIModelPreviewRigManager::UIModelPreviewRigManagerInternal::WhenCreated() {
    NotBuiltYet("UIModelPreviewRigManager::WhenCreated");
}

void UIModelPreviewRigManager::UIModelPreviewRigManagerInternal::WhenDestroyed() {
    NotBuiltYet("UIModelPreviewRigManager::WhenDestroyed");
}

void UIModelPreviewRigManager::UIModelPreviewRigManagerInternal::WhenUpdated() {
    NotBuiltYet("UIModelPreviewRigManager::WhenUpdated");
}

void UIModelPreviewRigManager::CreatePreview(Shared<MenuCharacter::LoadArgs>) {
    NotBuiltYet("UIModelPreviewRigManager::CreatePreview");
}

} // namespace Vantreel
