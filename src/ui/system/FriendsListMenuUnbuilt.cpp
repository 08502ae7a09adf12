/*
 * Weak fallbacks for the friends menu that only report their own names, and yield to strong
 * definitions at link time.
 */
#include "ui/system/FriendsListMenu.h"

namespace Vantreel {

REFLECT(FriendsListMenu, type) {}

[[gnu::weak]] void FriendsListMenu::RefreshUI() {
    NotBuiltYet("FriendsListMenu::RefreshUI");
}

[[gnu::weak]] void FriendsListMenu::ForwardToIsland(const std::string&) {
    NotBuiltYet("FriendsListMenu::ForwardToIsland");
}

} // namespace Vantreel
