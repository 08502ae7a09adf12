/*
 * Registers the confirming button's field for reflection and adds no behaviour.
 */
#include "ui/system/popups/DialogPopup.h"

#include "ui/menus/UIButton.h"

namespace Vantreel {

REFLECT(DialogPopup, type) {
    type.FIELD(onYes);
}

} // namespace Vantreel
