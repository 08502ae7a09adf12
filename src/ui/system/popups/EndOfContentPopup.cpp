/*
 * Registers the OK handler, whose body in the header closes the pop-up.
 */
#include "ui/system/popups/EndOfContentPopup.h"

namespace Vantreel {

REFLECT(EndOfContentPopup, type) {
    type.HANDLER(EXTERN_OnOKClicked);
}

} // namespace Vantreel
