/*
 * Defined here so that UIManager.h needs only a forward declaration.
 */
#include "ui/menus/UIManager.h"

#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

Ref<WorldWidgetCanvas> UIManager::WorldWidgetCanvas() {
    return WorldWidgetCanvas::Instance();
}

} // namespace Vantreel
