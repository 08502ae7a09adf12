/*
 * Turns the distance to the main camera into sprite sorting orders, once each time the view is
 * enabled, after waiting frame by frame until a main camera exists.
 */
#include "ui/system/progress/IslandRewardView.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"

namespace Vantreel {

REFLECT(IslandRewardView, type) {
    type.FIELD(Background).FIELD(Icon);
}

void IslandRewardView::WhenEnabled() {
    StartRoutine(UpdateSortingOrder());
}

Routine IslandRewardView::UpdateSortingOrder() {
    while (!Camera::Main()) {
        co_yield NextFrame;
    }
    const Vector3 fromCamera = GetTransform().Position() - Camera::Main()->GetTransform().Position();
    const int distance = Math::TruncateToInt(fromCamera.Magnitude());
    if (Background) {
        // At a truncated distance of 10 the background gets 32756 and the icon 32757.
        Background->SortingOrder = NearestSortingOrder - distance;
    }
    if (Icon) {
        Icon->SortingOrder = NearestSortingOrder - distance + 1;
    }
}

} // namespace Vantreel
