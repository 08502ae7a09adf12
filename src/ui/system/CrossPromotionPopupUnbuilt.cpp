#include "ui/system/CrossPromotionPopup.h"

namespace Vantreel {

REFLECT(CrossPromotionPopup, type) {}

[[gnu::weak]] void CrossPromotionPopup::SaveBattlePlayed() {
    NotBuiltYet("CrossPromotionPopup::SaveBattlePlayed");
}

} // namespace Vantreel
