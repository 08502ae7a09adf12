/*
 * Weak fallback for the unseen-event count, which only reports its own name and hands nothing on.
 */
#include "ui/system/GameEventsUI.h"

namespace Vantreel {

REFLECT(GameEventsUI, type) {}

[[gnu::weak]] void GameEventsUI::UpdateNewEventsNotification() {
    NotBuiltYet("GameEventsUI::UpdateNewEventsNotification");
}

} // namespace Vantreel
