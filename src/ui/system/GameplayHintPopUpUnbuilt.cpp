/*
 * Weak fallback that reports its own name and shows no pop-up.
 */
#include "ui/system/GameplayHintPopUp.h"

namespace Vantreel {

REFLECT(GameplayHintPopUp, type) {}

[[gnu::weak]] void GameplayHintPopUp::ShowIfNeeded() {
    NotBuiltYet("GameplayHintPopUp::ShowIfNeeded");
}

} // namespace Vantreel
