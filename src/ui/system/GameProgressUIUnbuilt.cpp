/*
 * Weak fallbacks for the progress bar that report their own names and leave the bar as it is;
 * strong definitions replace them at link time.
 */
#include "ui/system/GameProgressUI.h"

namespace Vantreel {

REFLECT(GameProgressUI, type) {}

[[gnu::weak]] void GameProgressUI::SetFinishedIslandCountManually(int) {
    NotBuiltYet("GameProgressUI::SetFinishedIslandCountManually");
}

[[gnu::weak]] void GameProgressUI::UpdateProgressUI() {
    NotBuiltYet("GameProgressUI::UpdateProgressUI");
}

} // namespace Vantreel
