#pragma once

#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuBase.h"

/// Reads and presses a menu as the player would, for fixtures of any kind.
namespace Vantreel::MenuParts {

/// Loads "PersistentUI" and "CommonUI". The test provides the event system.
void LoadSharedMenus();

/// The first active object of that name below `root`; a name may be a path, such as "Sound/On". Throws when there is
/// none.
SceneObject& Find(const Component& root, std::string_view path);

/// Taps where that object is.
void Tap(const Component& root, std::string_view path);

/// The texts of the active labels, in order, without the empty ones.
std::vector<std::string> Texts(const Component& root);

/// Where a label's lines are drawn on the screen, which is less than its rectangle.
Rect DrawnText(const SceneObject& label);

/// What a menu was last shown with.
template <class Menu, class Model>
const Model& ModelOf(const UIMenu<Menu, Model>& menu) {
    struct Access : UIMenu<Menu, Model> {
        using UIMenu<Menu, Model>::_Model;
    };
    return menu.*&Access::_Model;
}

template <class Menu>
bool IsShown() {
    return Menu::Instance()->Visibility() == EMenuVisibility::Shown;
}

} // namespace Vantreel::MenuParts
