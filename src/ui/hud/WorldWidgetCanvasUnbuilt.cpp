/*
 * Weak fallbacks for functions of the canvas, which give way to ordinary definitions at link time.
 * Each passes its own name to `NotBuiltYet`, and those with a result return an empty reference, so
 * callers have to cope with getting no canvas or widget.
 */
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

REFLECT(WorldWidgetCanvas, type) {}

[[gnu::weak]] auto WorldWidgetCanvas::Instance() -> Ref<WorldWidgetCanvas> {
    NotBuiltYet("WorldWidgetCanvas::Instance");
    return {};
}

[[gnu::weak]] auto WorldWidgetCanvas::CreateWidget(const WeakAssetReference&, const TypeInfo&) -> Ref<Component> {
    NotBuiltYet("WorldWidgetCanvas::CreateWidget");
    return {};
}

[[gnu::weak]] auto WorldWidgetCanvas::CreateWidget(const WeakAssetReference&, const TypeInfo&, Transform&)
    -> Ref<Component> {
    NotBuiltYet("WorldWidgetCanvas::CreateWidget");
    return {};
}

[[gnu::weak]] void WorldWidgetCanvas::RemoveWidget(Component&) {
    NotBuiltYet("WorldWidgetCanvas::RemoveWidget");
}

[[gnu::weak]] void WorldWidgetCanvas::Toggle(bool) {
    NotBuiltYet("WorldWidgetCanvas::Toggle");
}

} // namespace Vantreel
