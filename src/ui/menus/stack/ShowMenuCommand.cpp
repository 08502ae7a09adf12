/*
 * Describes a show command by its menu and passes the showing on to that menu, or does nothing
 * without one.
 */
#include "ui/menus/stack/ShowMenuCommand.h"

#include "ui/menus/UIMenuBase.h"

namespace Vantreel {

std::string IShowMenuCommand::ToString() const {
    const Ref<UIMenuBase> menu = GetMenu();
    return menu ? menu->ToString() : "Null Menu";
}

void ShowMenuCommand::Show(EMenuTransitionDetails transitionDetails) const {
    if (Menu) {
        Menu->OnShowFromManager(transitionDetails);
    }
}

} // namespace Vantreel
