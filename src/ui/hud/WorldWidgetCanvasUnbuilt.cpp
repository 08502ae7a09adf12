#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

REFLECT(WorldWidgetCanvas, type) {}

[[gnu::weak]] auto WorldWidgetCanvas::Instance() -> Ref<WorldWidgetCanvas> {
    NotBuiltYet("WorldWidgetCanvas::Instance");
    return {};
}

[[gnu::weak]] void WorldWidgetCanvas::Toggle(bool) {
    NotBuiltYet("WorldWidgetCanvas::Toggle");
}

} // namespace Vantreel
