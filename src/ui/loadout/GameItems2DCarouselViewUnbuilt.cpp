/*
 * Registers both carousel types without fields; WhenCreated only reports its name and records no
 * points.
 */
#include "ui/loadout/GameItems2DCarouselView.h"

namespace Vantreel {

REFLECT(GameItems2DCarouselView, type) {}
REFLECT(GameItems2DCarouselView::TransformData, type) {}

void GameItems2DCarouselView::WhenCreated() {
    NotBuiltYet("GameItems2DCarouselView::WhenCreated");
}

} // namespace Vantreel
