#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/BuildTrapMenu.h"

namespace Vantreel {

REFLECT(BuildTrapMenu, type) {}

[[gnu::weak]] auto BuildTrapMenu::IsInsideMenu(Vector2) const -> bool {
    NotBuiltYet("BuildTrapMenu::IsInsideMenu");
    return {};
}

[[gnu::weak]] void BuildTrapMenu::UnloadAssets() {
    NotBuiltYet("BuildTrapMenu::UnloadAssets");
}

} // namespace Vantreel
