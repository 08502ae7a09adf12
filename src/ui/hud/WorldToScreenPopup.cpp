/*
 * A position that is set is remembered, projected by the main camera and written to both rect
 * anchors; the frame update feeds the remembered position through the same setter.
 */
#include "ui/hud/WorldToScreenPopup.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Vantreel {

REFLECT(WorldToScreenPopup, type) {
    type.FIELD(AutoUpdate);
}

void WorldToScreenPopup::SetWorldPos(Vector3 position) {
    // Stored before the camera check, so that a later update can still project it.
    _WorldPos = position;
    const Ref<Camera> main = Camera::Main();
    if (!main) {
        return;
    }
    const Vector3 viewport = main->WorldToViewportPoint(position);
    _ScreenPos = {viewport.x, viewport.y};
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        rect->SetAnchorMin(_ScreenPos);
        rect->SetAnchorMax(_ScreenPos);
    }
}

void WorldToScreenPopup::WhenUpdated() {
    if (AutoUpdate) {
        SetWorldPos(_WorldPos);
    }
}

} // namespace Vantreel
