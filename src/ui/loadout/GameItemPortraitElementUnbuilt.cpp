/*
 * Registers the portrait type without fields and makes Load and Refresh do nothing but report
 * their names.
 */
#include "ui/loadout/GameItemPortraitElement.h"

namespace Vantreel {

REFLECT(GameItemPortraitElement, type) {}

void GameItemPortraitElement::Load(Ref<BaseGameItemConfig>, bool) {
    NotBuiltYet("GameItemPortraitElement::Load");
}

void GameItemPortraitElement::Refresh() {
    NotBuiltYet("GameItemPortraitElement::Refresh");
}

} // namespace Vantreel
