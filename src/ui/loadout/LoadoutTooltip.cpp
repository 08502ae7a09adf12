/*
 * Turns an anchor into a request to DefaultTooltip, with its position as a screen point and both
 * texts localized. CanvasOf finds the canvas that ShowAt needs.
 */
#include "ui/loadout/LoadoutTooltip.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

void LoadoutTooltip::ShowAt(Ref<Canvas> canvas, Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> description,
                            const Transform& anchor, Ref<Object> refObject) {
    if (!canvas) {
        return;
    }
    const Ref<Camera> camera = canvas->WorldCamera();
    // A canvas without a world camera has no view to project through, so the anchor's position is
    // taken as the screen point unchanged.
    const Vector3 position = camera ? camera->WorldToScreenPoint(anchor.Position()) : anchor.Position();
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = Localize(title),
                          .Desc = Localize(description),
                          .Position = position,
                          .BGHandler = true,
                          .RefObject = refObject,
                          .CloseOnRelease = true,
                          .Hitpoints = TooltipData::NoHitpoints});
}

Ref<Canvas> LoadoutTooltip::CanvasOf(const Component& component) {
    // Include also finds a canvas that is inactive.
    return component.GetComponentInParent<Canvas>(EInactive::Include);
}

} // namespace Vantreel
