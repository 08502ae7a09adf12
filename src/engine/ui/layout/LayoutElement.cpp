/*
 * Registers the element's fields and lays its own values over a measured size.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

REFLECT(LayoutElement, type) {
    type.Requires<RectTransform>()
        .FIELD(_MinWidth)
        .FIELD(_MinHeight)
        .FIELD(_PreferredWidth)
        .FIELD(_PreferredHeight)
        .FIELD(_FlexibleWidth)
        .FIELD(_FlexibleHeight)
        .FIELD(_IgnoreLayout);
}

LayoutSize LayoutElement::Override(LayoutSize size, int axis) const {
    // Zero counts as set: over a measured minimum of 40, an own value of 0 gives 0, while -1
    // leaves 40.
    const auto pick = [axis](Vector2 own, float otherwise) { return own[axis] >= 0 ? own[axis] : otherwise; };
    return {.Min = pick({_MinWidth, _MinHeight}, size.Min),
            .Preferred = pick({_PreferredWidth, _PreferredHeight}, size.Preferred),
            .Flexible = pick({_FlexibleWidth, _FlexibleHeight}, size.Flexible)};
}

} // namespace Engine
