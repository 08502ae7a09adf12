/*
 * Gives the promotion pop-up's methods weak definitions that only report their name through
 * NotBuiltYet.
 */
#include "ui/system/CrossPromotionPopup.h"

namespace Vantreel {

REFLECT(CrossPromotionPopup, type) {}

[[gnu::weak]] void CrossPromotionPopup::SaveBattlePlayed() {
    NotBuiltYet("CrossPromotionPopup::SaveBattlePlayed");
}

[[gnu::weak]] auto CrossPromotionPopup::ShouldTrigger(int, int) -> bool {
    NotBuiltYet("CrossPromotionPopup::ShouldTrigger");
    // Yields false, so the pop-up is not triggered.
    return {};
}

[[gnu::weak]] void CrossPromotionPopup::ResetBattles() {
    NotBuiltYet("CrossPromotionPopup::ResetBattles");
}

} // namespace Vantreel
