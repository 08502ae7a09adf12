/*
 * Supplies a weak PlayHideAnimation that calls NotBuiltYet and yields to a strong definition at
 * link time.
 */
#include "ui/hud/VictoryDefeatSplashScreen.h"

namespace Vantreel {

REFLECT(VictoryDefeatSplashScreen, type) {}

[[gnu::weak]] void VictoryDefeatSplashScreen::PlayHideAnimation() {
    NotBuiltYet("VictoryDefeatSplashScreen::PlayHideAnimation");
}

} // namespace Vantreel
