#pragma once

#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

/// Renders models into the pictures of menus.
class UIModelPreviewRigManager final : public SceneBehaviour {
    REFLECTED(UIModelPreviewRigManager, SceneBehaviour);

public:
    static void CreatePreview(Shared<MenuCharacter::LoadArgs> args);
};

} // namespace Vantreel
