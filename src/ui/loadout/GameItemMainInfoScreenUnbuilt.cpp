#include "ui/loadout/GameItemMainInfoScreen.h"

namespace Vantreel {

REFLECT(GameItemMainInfoScreen, type) {}

[[gnu::weak]] void GameItemMainInfoScreen::OnShowing(const Model&) {
    NotBuiltYet("GameItemMainInfoScreen::OnShowing");
}

} // namespace Vantreel
