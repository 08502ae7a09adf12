/*
 * Registers the celebrate screen for reflection and defines three weak methods that ignore their
 * arguments and hand their own names to NotBuiltYet.
 */
#include "ui/shop/GachaItemCelebrateScreen.h"

namespace Vantreel {

REFLECT(GachaItemCelebrateScreen, type) {}

[[gnu::weak]] void GachaItemCelebrateScreen::ForceDefaultOpenSound() {
    NotBuiltYet("GachaItemCelebrateScreen::ForceDefaultOpenSound");
}

[[gnu::weak]] void GachaItemCelebrateScreen::SetBackgroundColorAlpha(float) {
    NotBuiltYet("GachaItemCelebrateScreen::SetBackgroundColorAlpha");
}

[[gnu::weak]] void GachaItemCelebrateScreen::UpdateUI() {
    NotBuiltYet("GachaItemCelebrateScreen::UpdateUI");
}

} // namespace Vantreel
