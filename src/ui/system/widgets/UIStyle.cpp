/*
 * Registers the fields of the style types for reflection; there is no other behaviour here.
 */
#include "ui/system/widgets/UIStyle.h"

namespace Vantreel {

REFLECT(UIStyle::ComponentProperties, type) {
    type.FIELD(ComponentType).FIELD(Properties);
}

REFLECT(UIStyle, type) {
    type.FIELD(ComponentsToOverride).FIELD(_Name);
}

REFLECT(UIStyledObject, type) {
    type.FIELD(Style).FIELD(StyleId);
}

} // namespace Vantreel
