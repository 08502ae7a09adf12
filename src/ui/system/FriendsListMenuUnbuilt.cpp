#include "ui/system/FriendsListMenu.h"

namespace Vantreel {

REFLECT(FriendsListMenu, type) {}

[[gnu::weak]] void FriendsListMenu::RefreshUI() {
    NotBuiltYet("FriendsListMenu::RefreshUI");
}

} // namespace Vantreel
