#pragma once

#include "engine/ui/Image.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The controls and meters of the fight.
class ActionHud final : public UIMenu<ActionHud> {
    REFLECTED(ActionHud, UIMenu<ActionHud>);

public:
    Ref<SceneObject> DefenseModifier;
    Ref<Image> DefenseModifierIcon;
    bool ShouldShowDefenseMeter = false;

    void UpdateDefenseBar(float fill, int counter);
};

} // namespace Vantreel
