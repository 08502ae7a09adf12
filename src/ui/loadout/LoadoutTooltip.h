#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;

/// Shows the default tooltip beside a part of a screen, as the loadout screens and their rows do.
namespace LoadoutTooltip {

/// On the canvas, at the anchor's screen point as its world camera sees it. A second call for the same object closes
/// the tooltip. Without a canvas nothing is shown.
void ShowAt(Ref<Canvas> canvas, Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> description,
            const Transform& anchor, Ref<Object> refObject);

/// The canvas nearest above an object.
Ref<Canvas> CanvasOf(const Component& component);

} // namespace LoadoutTooltip

} // namespace Vantreel
