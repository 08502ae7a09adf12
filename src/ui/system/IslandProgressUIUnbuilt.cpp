/*
 * Weak fallbacks for the island bar; the animation query returns false after its report, so a
 * caller that waits for the fill goes on.
 */
#include "ui/system/IslandProgressUI.h"

namespace Vantreel {

REFLECT(IslandProgressUI, type) {}

[[gnu::weak]] bool IslandProgressUI::OngoingProgressUpdate() const {
    NotBuiltYet("IslandProgressUI::OngoingProgressUpdate");
    return {};
}

[[gnu::weak]] void IslandProgressUI::UpdateProgressUI() {
    NotBuiltYet("IslandProgressUI::UpdateProgressUI");
}

} // namespace Vantreel
