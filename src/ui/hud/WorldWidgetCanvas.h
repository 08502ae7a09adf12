#pragma once

#include "ui/menus/UIBase.h"

namespace Vantreel {

/// The one canvas of all widgets that stand over a point of the world.
class WorldWidgetCanvas final : public UIBase {
    REFLECTED(WorldWidgetCanvas, UIBase);

public:
    static Ref<WorldWidgetCanvas> Instance();

    /// Shows or hides all widgets at once.
    void Toggle(bool visible);
};

} // namespace Vantreel
