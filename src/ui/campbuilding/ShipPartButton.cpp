/*
 * Keeps a button above a ship part on screen and dims it near the canvas edges; a click hands
 * targetObj to the controller.
 */
#include "ui/campbuilding/ShipPartButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/building/ship/ShipController.h"
#include "ui/menus/widgets/UINonStyledButton.h"

namespace Vantreel {

REFLECT(ShipPartButton, type) {
    type.FIELD(ResourceCost).FIELD(Icon).FIELD(Button).HANDLER(Select);
}

namespace {

/// Canvas units above the part at which the button stands.
constexpr float LiftAboveTarget = 100.0f;

} // namespace

float ShipPartButton::EdgeFade(float p, float half) {
    // With `half` 960 the fade starts 760 from the centre: p = 860 gives (860 - 960) / -200 = 0.5,
    // and p = 960 gives 0.
    if (p < EdgeMargin - half) {
        return (p + half) / EdgeMargin;
    }
    if (p > half - EdgeMargin) {
        return (p - half) / -EdgeMargin;
    }
    return 1.0f;
}

void ShipPartButton::WhenUpdated() {
    if (targetTr) {
        // Copied on each update, so the button stays at the last position once the target is gone.
        targetPos = targetTr->Position();
    }
    SetWorldPos(targetPos);
    const Ref<Canvas> canvas = GetCanvas();
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    // A scale factor of 2 gives a lift of 50.
    Offset = Vector2(0.0f, LiftAboveTarget) / scale;
    const float previous = alpha;
    if (const Ref<RectTransform> canvasRect = CanvasRect(); canvasRect && Rect()) {
        const Vector2 half = canvasRect->GetRect().Size() / 2.0f;
        const Vector2 p = Rect()->AnchoredPosition() + Offset;
        // Outside the canvas EdgeFade would turn negative, so alpha keeps its last value. Inside,
        // both axes multiply: 0.5 and 0.5 give 0.25.
        if (std::abs(p.x) <= half.x && std::abs(p.y) <= half.y) {
            alpha = EdgeFade(p.x, half.x) * EdgeFade(p.y, half.y);
        }
    }
    if (alpha != previous && Button) {
        Button->TintColors.NormalColor = Color(alpha, alpha, alpha, alpha);
    }
}

void ShipPartButton::Select() {
    if (controller) {
        controller->OnShipPartSelected(targetObj);
    }
}

} // namespace Vantreel
