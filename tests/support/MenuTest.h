#pragma once

#include "support/FrameworkTest.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

/// The fixture for menus: the event system, and the scene "PersistentUI" with the menu backgrounds.
class MenuTest : public FrameworkTest {
protected:
    MenuTest();

    /// Puts a copy of a template of the sample content into the scene, where a menu registers itself.
    static Ref<SceneObject> Place(std::string_view assetPath);

    /// The same for a template written in the test, as if it lay in "Assets/GUI/Common/".
    static Ref<SceneObject> Author(const std::string& json);

    /// Long enough for one menu to hide and another to show.
    static void Settle() { StepSeconds(1.0f); }

    /// The first object of that name on or below `root`, active or not. Throws when there is none.
    static SceneObject& Part(const Ref<SceneObject>& root, std::string_view name);

    static void PressBackKey();
};

} // namespace Vantreel
